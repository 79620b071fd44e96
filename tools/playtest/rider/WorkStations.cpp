// Stops at every station that is not done, and holds the action button.

#include "engine/scene/Find.h"
#include "game/run/MainObjectiveObject.h"
#include "playtest/rider/Skill.h"

namespace playtest {
using namespace engine;

namespace {

class Stations final : public Skill {
public:
    void Consider(const Situation& now, Intent& intent) override {
        for (const auto& station : _stations) {
            const Vec3 to = station->Owner().Position() - now.position;
            // A station 2 m ahead but 5 m higher counts as on another path, while one 2 m ahead
            // and 1 m higher is served.
            const bool isOnAnotherPath = std::abs(to.x) < Reach && std::abs(to.y) > Reach;
            if (station->SuccessComplete() || to.x < -GivenUp || isOnAnotherPath) continue;
            intent.StopIn(to.x);
            // Or-ed in, so that a station out of reach does not release the button that another
            // one needs.
            intent.action |= std::abs(to.x) < Reach;
        }
    }

private:
    static constexpr float Reach = 3.5f;  // metres
    static constexpr float GivenUp = 12;  // past it

    // Gathered once at construction, so the scene must be loaded first.
    const std::vector<Ref<KQ::MainObjectiveObject>> _stations = FindAllOfType<KQ::MainObjectiveObject>();
};

}  // namespace

std::unique_ptr<Skill> WorkStations() {
    return std::make_unique<Stations>();
}

}  // namespace playtest
