// Stands still on lifts and ferries, and waits before a bridge that is not down or a door that is not open.

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"
#include "game/decor/DoorSystem.h"
#include "game/hazards/BasculeDecors.h"
#include "game/hazards/Elevator.h"
#include "playtest/rider/Skill.h"

namespace playtest {
using namespace engine;

namespace {

constexpr float Gap = 3;  ///< metres that it keeps from what it waits for

void Ride(const KQ::Elevator& lift, const Situation& now, Intent& intent) {
    constexpr float BoardingSpeed = 8, HalfDeck = 6;
    const Vec3 deck = lift._plateform->Position();
    const float ahead = deck.x - now.position.x;
    if (glm::distance(deck, lift._endPosition->Position()) < 0.01f || ahead < -HalfDeck) return;
    if (ahead > 2) return intent.SlowTo(BoardingSpeed, ahead - HalfDeck);
    intent.isWaiting = intent.coast = true;
}

class Floors final : public Skill {
public:
    void Consider(const Situation& now, Intent& intent) override {
        for (const auto& lift : _lifts) Ride(*lift, now, intent);
        const auto waitBefore = [&](const Object& object) {
            const float ahead = object.Position().x - now.position.x;
            if (ahead > 0) intent.StopIn(ahead - Gap);
        };
        for (const auto& span : _spans) {
            const Object& part = span->_rb->Owner();
            const bool isInLane = std::abs(part.Position().z - span->Owner().Position().z) < 1;
            if (isInLane && std::abs(DeltaAngle(part.EulerAngles().z, span->_fallEnd.z)) > 1 && !WillBeDown(*span, now))
                waitBefore(span->Owner());
        }
        for (const auto& door : _doors) {
            constexpr float Headroom = 2.4f;
            if (door->_volets.front()->Position().y > door->Owner().Position().y + Headroom) continue;
            // Waiting at a locked door for good is being stuck.
            const bool wasWaiting = intent.isWaiting;
            waitBefore(door->Owner());
            intent.isWaiting = wasWaiting;
        }
    }

private:
    /// Judged by how far it has got, since it gathers speed as anything does that falls.
    static bool WillBeDown(const KQ::BasculeDecors& span, const Situation& now) {
        const float share = DeltaAngle(span._fallOriginal.z, span._rb->Owner().EulerAngles().z) /
                            (span._fallEnd.z - span._fallOriginal.z);
        const float secondsLeft = span._fallTime * (1 - std::sqrt(Clamp01(share)));
        return share > 0.001f && span.Owner().Position().x - now.position.x > Gap + secondsLeft * Intent::Cruise;
    }

    const std::vector<Ref<KQ::Elevator>> _lifts = FindAllOfType<KQ::Elevator>();
    const std::vector<Ref<KQ::BasculeDecors>> _spans = FindAllOfType<KQ::BasculeDecors>();
    const std::vector<Ref<KQ::DoorSystem>> _doors = FindAllOfType<KQ::DoorSystem>();
};

}  // namespace

std::unique_ptr<Skill> WaitForFloors() {
    return std::make_unique<Floors>();
}

}  // namespace playtest
