// Learns the rhythm of crushers, moving traps and moving floors, and goes when it will get through.

#include <algorithm>
#include <cmath>

#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "game/hazards/MovingTrap.h"
#include "game/hazards/TrapCrasherPilone.h"
#include "playtest/rider/Skill.h"

namespace playtest {
using namespace engine;

namespace {

constexpr float HalfBike = 1.3f;  ///< metres
constexpr float Headroom = 2.15f;
constexpr float Gap = 1.5f;      ///< that it keeps from a trap while it waits
constexpr float Margin = 0.14f;  ///< seconds

/// A stretch of the lane that is open only at times.
struct Hazard {
    float fromX, toX;  ///< of the bike's middle
    std::function<bool()> isRunning;
    std::function<bool(float)> isOpenAfter;  ///< so many seconds of running
    double since = 0;                        ///< when it was last seen idle
};

/// Of what kills or, on a floor, what carries.
Bounds BoundsOf(Object& part) {
    return part.GetInChildren<Collider>()->WorldBounds();
}

Hazard Watch(Ref<KQ::TrapCrasherPilone> trap) {
    const Bounds bounds = BoundsOf(*trap->_pilone);
    const float stroke = trap->_upPosition->Position().y - trap->_downPosition->Position().y;
    const auto isOpenAfter = [trap, stroke](float seconds) {
        const float fallsAt = trap->_upTime + trap->_stayUpTime;
        const float t = std::fmod(seconds - trap->_startDelay, fallsAt + trap->_downTime + trap->_stayDownTime);
        return t > 0 && t < fallsAt && stroke * Eased(Ease::OutCubic, Clamp01(t / trap->_upTime)) > Headroom;
    };
    return {bounds.min.x - HalfBike, bounds.max.x + HalfBike, [trap] { return trap->IsActive(); }, isOpenAfter};
}

Hazard Watch(Ref<KQ::MovingTrap> trap) {
    const Bounds bounds = BoundsOf(*trap->_plateform);
    const Vec3 here = trap->_plateform->Position(), lane = trap->Owner().Position();
    const auto isOpenAfter = [=](float seconds) {
        const float legs = seconds / trap->_travelTime;
        const float share = Eased(trap->_ease, trap->_loopMove ? 1 - std::abs(Repeat(legs, 2) - 1) : Clamp01(legs));
        const Vec3 place = Lerp(trap->_startPosition->Position(), trap->_endPosition->Position(), share);
        if (trap->_plateform->HasTag(KQ::tags::Ground)) return std::abs(place.y - lane.y) < 0.22f;
        const Vec3 min = bounds.min + place - here - lane, max = bounds.max + place - here - lane;
        return min.y > Headroom || max.y < 0.05f || min.z > 0.6f;
    };
    return {bounds.min.x - HalfBike, bounds.max.x + HalfBike, [trap] { return trap->IsTriggered(); }, isOpenAfter};
}

/// On full throttle, as the first bike does it.
float SecondsToCover(float metres, float speed, float topSpeed) {
    constexpr float Stride = 0.02f;
    float seconds = 0;
    for (; metres > 0; seconds += Stride) {
        speed = MoveTowards(speed, topSpeed, (speed < 15 ? 12.f : 8.f) * Stride);
        metres -= speed * Stride;
    }
    return seconds;
}

class Timing final : public Skill {
public:
    Timing() {
        for (const auto& trap : FindAllOfType<KQ::TrapCrasherPilone>()) _hazards.push_back(Watch(trap));
        for (const auto& trap : FindAllOfType<KQ::MovingTrap>()) _hazards.push_back(Watch(trap));
        std::ranges::sort(_hazards, {}, &Hazard::fromX);
    }

    void Consider(const Situation& now, Intent& intent) override {
        for (Hazard& hazard : _hazards) {
            if (!hazard.isRunning()) hazard.since = Time::Now();
        }
        constexpr float Sight = 40;        // metres
        constexpr float HardBraking = 24;  // m/s²
        const float nearestStop = now.position.x + now.speed * std::abs(now.speed) / (2 * HardBraking);
        float waitAt = 0, clearFrom = -1e9f;
        for (const Hazard& hazard : _hazards) {
            if (hazard.fromX > now.position.x + Sight) return;
            // With no room to stand between two, it waits before the first.
            if (hazard.fromX - Gap > clearFrom + Gap) waitAt = hazard.fromX - Gap;
            clearFrom = hazard.toX;
            if (nearestStop > waitAt + Gap || GetsThrough(hazard, now, std::max(intent.speed, 4.f))) continue;
            return intent.StopIn(waitAt - now.position.x);
        }
    }

private:
    static bool GetsThrough(const Hazard& hazard, const Situation& now, float topSpeed) {
        const float running = static_cast<float>(Time::Now() - hazard.since);
        const float enters = SecondsToCover(hazard.fromX - now.position.x, now.speed, topSpeed);
        const float leaves = SecondsToCover(hazard.toX - now.position.x, now.speed, topSpeed);
        constexpr float Stride = 0.03f;  // seconds
        for (int stride = 0; enters - Margin + stride * Stride < leaves + Margin; ++stride) {
            const float t = enters - Margin + stride * Stride;
            if (!hazard.isOpenAfter(std::max(running + t, 0.f))) return false;
        }
        return true;
    }

    std::vector<Hazard> _hazards;
};

}  // namespace

std::unique_ptr<Skill> TimeTraps() {
    return std::make_unique<Timing>();
}

}  // namespace playtest
