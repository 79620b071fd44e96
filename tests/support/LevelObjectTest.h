#pragma once

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/scene/Find.h"
#include "support/MissionTest.h"

namespace test {

/// For what stands on a map. The first piece begins at x = 60.
class LevelObjectTest : public MissionTest {
protected:
    template <class T>
    static T& The() {
        return *engine::FindOfType<T>(engine::Include::Inactive);
    }

    /// With the throttle held and nothing else, as a careless player would.
    bool ChargeUntil(const std::function<bool()>& done, float seconds = 15) {
        player.Hold("Accelerate");
        const bool came = player.WaitUntil(done, seconds);
        player.ReleaseAll();
        return came;
    }
    bool ChargeToCrash() {
        return ChargeUntil([] { return Display().IsBikeCrashed(); });
    }

    /// From the pause screen; it stops at the start button.
    void Restart() {
        player.ReleaseAll();
        player.Tap("Pause");
        player.Tap("Restart");
        player.Wait(0.1f);
    }

    /// Where each collider below the object of this id is, and whether it acts.
    static std::vector<std::string> StateOf(const std::string& id) {
        std::vector<std::string> state;
        for (const auto& collider : engine::FindByName(id, engine::Include::Inactive)
                                        ->GetAllInChildren<engine::Collider>(engine::Include::Inactive)) {
            const engine::Object& part = collider->Owner();
            const glm::ivec3 decimetres = glm::floor(part.TransformPoint(engine::AxisX * 7.f) * 10.f + 0.37f);
            state.push_back(fmt::format("{} {} {} {} {}", part.Name(), collider->IsActiveAndEnabled(), decimetres.x,
                                        decimetres.y, decimetres.z));
        }
        return state;
    }
};

}  // namespace test
