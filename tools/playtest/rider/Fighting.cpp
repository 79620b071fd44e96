// Shooting back, and lifting the front wheel when something is about to hit.

#include "engine/scene/Find.h"
#include "engine/scene/Time.h"
#include "game/combat/CanonBall.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/PlayerWeapon.h"
#include "game/combat/TurretZorv.h"
#include "game/run/SingletonRace.h"
#include "playtest/rider/Skill.h"

namespace playtest {
using namespace engine;
using namespace KQ;
namespace {

/// A rocket is taken from a pool, whose objects are roots of the scene, so the search need not go deeper: a search of
/// the whole scene, ten times a second, would slow the ride by a few per cent.
std::vector<Ref<CanonBall>> FlyingRockets() {
    std::vector<Ref<CanonBall>> rockets;
    const Object& origin = World::Current().Origin();
    for (size_t i = 0; i < origin.ChildCount(); ++i) {
        const Object& root = origin.Child(i);
        if (!root.IsActiveInHierarchy()) continue;
        if (const Ref<CanonBall> rocket = root.Get<CanonBall>()) rockets.push_back(rocket);
    }
    return rockets;
}

class Shooting final : public Skill {
public:
    void Consider(const Situation& now, Intent& intent) override {
        const Ref<PlayerWeapon> weapon = Race()._playerWeapon;
        // What the rider turns to and shoots at, wherever the crosshair is.
        const Ref<EnemyHealth> target = weapon && Race()._playerHasTarget ? weapon->GetEnemyHealth() : nullptr;
        const bool hasRounds = weapon && weapon->GetAmmoInWeapon() + weapon->GetAmmoStockFromCheckpoint() > 0;
        // A reload or a change of target ends the firing, and the button then has to be pressed anew.
        const bool hasStalled = _isPressing && weapon && !weapon->IsFiring();
        intent.fire = _isPressing = target && hasRounds && !weapon->IsReloading() && !hasStalled;
        if (!target || !hasRounds) return;

        const EnemyHealth& enemy = *target;
        const bool mustFall = enemy._mainObjectiveElimination || enemy._enemyType == EnemyHealth::EnemyType::Trap;
        if (mustFall && !enemy._enemyFollowerEngine && enemy._actionTrigger) {
            const float aimedAt = enemy._actionTrigger->Owner().Position().x;
            intent.SlowTo(0, aimedAt - StandOff - now.position.x);
            intent.isWaiting = true;
        }
    }

private:
    static constexpr float StandOff = 3;  // metres

    bool _isPressing = false;
};

class Dodging final : public Skill {
public:
    void Consider(const Situation& now, Intent& intent) override {
        for (const Ref<TurretZorv>& turret : _turrets) {
            const bool lobs = turret->_projectilType == TurretZorv::ProjectilType::BALLISTIC_MISSILE;
            if (lobs && turret->IsWarning()) {
                _watchesTheSkyUntil = Time::Now() + LongestFlight;
                intent.wheelie |= glm::distance(turret->Owner().Position(), now.position) < PointBlank;
            }
            if (turret->_damage > 0 && (turret->IsWarning() || turret->IsFiring())) intent.wheelie = true;
        }
        if (Time::Now() > _watchesTheSkyUntil) return;
        if (Time::Now() > _nextLook) {
            _nextLook = Time::Now() + 0.1;
            _missiles = FlyingRockets();
        }
        for (const Ref<CanonBall>& missile : _missiles) {
            if (missile && missile->IsActiveAndEnabled() && missile->SecondsToImpact() < LiftTime)
                intent.wheelie = true;
        }
    }

private:
    static constexpr float PointBlank = 45;  ///< metres within which a rocket leaves no time once it is launched
    // Seconds
    static constexpr float LongestFlight = 12;
    static constexpr float LiftTime = 1;

    std::vector<Ref<TurretZorv>> _turrets = FindAllOfType<TurretZorv>();
    std::vector<Ref<CanonBall>> _missiles;
    double _watchesTheSkyUntil = 0;
    double _nextLook = 0;
};

}  // namespace

std::unique_ptr<Skill> ShootBack() {
    return std::make_unique<Shooting>();
}

std::unique_ptr<Skill> WheelieUnderFire() {
    return std::make_unique<Dodging>();
}

}  // namespace playtest
