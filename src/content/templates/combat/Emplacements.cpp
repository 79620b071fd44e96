#include "content/templates/combat/Emplacements.h"

#include "content/levels/Volumes.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/Sentry.h"
#include "game/combat/TurretZorv.h"
#include "game/decor/ShowAndHide.h"

namespace content {
using namespace engine;
using namespace KQ;
namespace {

constexpr float Overshoot = 2;  ///< metres past an enemy at which it leaves the picture, and the fight is over

/// Its death swaps `intact` for the flying `parts`.
EnemyHealth& MakeMortal(Object& enemy, Object& intact, const std::vector<MachinePart>& parts, Vec3 size,
                        const EmplacementOptions& options) {
    const Vec3 middle = AxisY * 0.55f * size.y;
    EnemyHealth& health =
        AddVitals(enemy, enemy, {options.hitPoints, options.isObjective, middle, size, {-options.range, Overshoot}});
    Object& detector = health._actionTrigger->Owner();
    auto& target = detector.Add<EnemySimpleStatic>();
    target._enemyHealth = health;
    target._crosshairHolder = detector.Parent();

    health._objectHideOnTrigger = enemy.Add<ObjectHideOnTrigger>();
    health._objectHideOnTrigger->_objectToHide = intact;
    health._objectHideOnTrigger->_objectToShow = enemy.CreateChild("Wreck").SetActive(false);
    AddWreck(*health._objectHideOnTrigger->_objectToShow, parts);
    return health;
}

EnemyHealth& MakeExplosive(Object& enemy, Object& intact, const Machine& machine, const EmplacementOptions& options) {
    EnemyHealth& health = MakeMortal(enemy, intact, machine.parts, machine.size, options);
    health._objectHideOnTrigger->_ps = AddBlast(enemy, 1.5f, AxisY * 1.4f);
    return health;
}

void AddWatch(Object& intact, TurretZorv& turret, float range) {
    // It notices the bike a little before it can be shot, so that its warning is over as the rider takes aim.
    const float reach = range + 12;
    AddGate(intact.CreateChild("Watch", -AxisX * reach), reach + Overshoot).Add<Sentry>()._turret = turret;
    turret._fireRange = reach + 30;
}

EnemyHealth& MakeSoldier(Object& enemy, const Armament& armament, const EmplacementOptions& options) {
    // He stays in sight, to fall; only his gun and his watch go.
    Object& looks = AddLooks(enemy);
    AddMesh(looks.CreateChild("Sandbags"), SandbagsMesh());
    TurretZorv& turret = AddArmament(enemy, looks, Vec3(0), armament);
    Object& watch = enemy.CreateChild("Intact");
    AddWatch(watch, turret, options.range);

    EnemyHealth& health = MakeMortal(enemy, watch, {LooseGun(turret, enemy)}, {0.5f, 1.9f, 0.5f}, options);
    enemy.FindChild("Wreck/Place/Debris")->DestroyChildren();  // a dropped gun does not burn
    health._enemyDeathSoundAs = AddSound(enemy, "Sounds/Thud");
    return health;
}

}  // namespace

EnemyHealth& MakeSentry(Object& enemy, const Armament& armament, const EmplacementOptions& options) {
    if (armament.gunner) return MakeSoldier(enemy, armament, options);
    Machine machine = TurretPedestal();
    Object& intact = enemy.CreateChild("Intact");
    Object& looks = AddLooks(intact);
    DressMachine(looks, machine);
    TurretZorv& turret = AddArmament(enemy, looks, machine.mount, armament);
    AddWatch(intact, turret, options.range);
    machine.parts.push_back(LooseGun(turret, enemy));
    return MakeExplosive(enemy, intact, machine, options);
}

EnemyHealth& MakeTarget(Object& enemy, TargetKind kind, const EmplacementOptions& options) {
    const Machine machine = StaticTarget(kind);
    Object& intact = enemy.CreateChild("Intact");
    DressMachine(AddLooks(intact), machine);
    return MakeExplosive(enemy, intact, machine, options);
}

}  // namespace content
