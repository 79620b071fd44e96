/*
 * Arms an enemy with a turret: the gun and its muzzle, an optional gunner, the warning before a
 * shot, and the effects of firing. Timing and damage come from a table indexed by the gun, and the
 * armament can override the damage and the cycle. Projectiles and impacts are built by pools that
 * RegisterCombat sets up, and are found by name. RegisterCombat also decides which layers the
 * enemy and detector layers can meet.
 */
#include "content/models/enemies/Installations.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "content/templates/combat/EnemyParts.h"
#include "engine/physics/Physics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Trail.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Resources.h"
#include "engine/ui/TargetIndicator.h"
#include "game/combat/BulletImpact.h"
#include "game/combat/CanonBall.h"
#include "game/combat/TurretZorv.h"
#include "game/core/Tags.h"

namespace content {
using namespace engine;
using namespace KQ;
using enum ParticleLook;
namespace {

constexpr Color Alarm = Rgb(0xff3018);
constexpr Color Flame = Rgb(0xffd45a);
constexpr Color Ember = Rgb(0xff7a1c);
constexpr Color Exhaust = Rgb(0xd8d4cc, 0.55f);
constexpr float TurnRate = 22;  ///< any slower, and a gun never catches up with a bike at speed

/// Measured against ten hit points, and a wheelie that takes a third of a second to lift.
struct Attack {
    // Used only where the armament brings no damage of its own.
    float damage;
    // Time of the alert, of the firing, and of the whole cycle. The cycle too can be overridden by
    // the armament.
    float warning, length, cycle;  ///< seconds
    const char* sound;
};

// clang-format off
constexpr std::array<Attack, GunNames.size()> Attacks{{
    {0.4f, 0.8f, 1.3f, 4,    "Sounds/MachineGun"},
    {2.5f, 1.0f, 0.9f, 4.5f, "Sounds/MissileLaunch"},
    {0,    1.6f, 0,    2.2f, "Sounds/LaserShot"},
    {0,    1.0f, 0,    4.5f, "Sounds/MissileLaunch"},  // the catalogue has the damage of its missile
}};

// Tracers fly at 70 for 0.4 s, which makes them 28 metres long in reach. They are in local space,
// so they swing with the muzzle. The flash hangs from the tracers, and the turret is handed just
// the outer effect.
ParticleSystem& AddGunfire(Object& muzzle) {
    ParticleSystem& tracers = AddEffect(muzzle, "Gunfire", Vec3(0), {
        .look = Spark, .glow = 0.25f, .rate = 20, .loop = true, .direction = AxisZ, .cone = 1.6f, .localSpace = true,
        .life = 0.4f, .speed = 70, .size = 0.11f, .stretch = 0.03f, .color = Alarm, .color2 = Ember, .endTint = White});
    AddEffect(tracers.Owner(), "Flash", Vec3(0), {
        .look = Puff, .glow = 0.5f, .rate = 22, .loop = true, .direction = AxisZ, .cone = 10, .localSpace = true,
        .life = 0.05f, .speed = {2, 9}, .size = {0.45f, 0.8f}, .color = Flame, .color2 = Ember});
    return tracers;
}

// Smoke and flash for any launch. With `withMissile` a missile is drawn as a particle too, going
// 42 * 0.7 = 29.4 metres from the muzzle.
ParticleSystem& AddLaunch(Object& muzzle, bool withMissile) {
    ParticleSystem& smoke = AddEffect(muzzle, "Launch", Vec3(0), {
        .look = Puff, .burst = 9, .direction = AxisZ, .cone = 60, .life = {0.6f, 1.1f}, .speed = {2, 7},
        .inheritVelocity = 0.7f, .drag = 3, .size = {0.5f, 0.9f}, .endSize = 2.2f, .color = Exhaust});
    AddEffect(smoke.Owner(), "Flash", Vec3(0), {
        .glow = 1, .burst = 1, .localSpace = true, .life = 0.15f, .speed = 0, .size = 2.6f, .color = Flame});
    if (!withMissile) return smoke;
    AddEffect(smoke.Owner(), "Missile", Vec3(0), {
        .look = Spark, .glow = 0.3f, .burst = 1, .direction = AxisZ, .cone = 0, .localSpace = true, .life = 0.7f,
        .speed = 42, .size = 0.45f, .stretch = 0.05f, .color = Ember, .endTint = Ember});
    // All 30 puffs start at once with speeds from 4 to 40, so they spread out along the path into
    // a trail.
    AddEffect(smoke.Owner(), "Trail", Vec3(0), {
        .look = Puff, .glow = 0.2f, .burst = 30, .direction = AxisZ, .cone = 0.6f, .localSpace = true, .life = 0.6f,
        .speed = {4, 40}, .size = 0.25f, .endSize = 2.5f, .color = Exhaust});
    return smoke;
}

// Reads the turret's alert time, which therefore has to be set already. The rings are emitted for
// 0.7 of it: a warning of 1 s gives 0.7 s of rings.
void AddWarning(TurretZorv& turret, Object& muzzle, Gun gun) {
    turret._warningFx = AddEffect(muzzle, "Warning", Vec3(0), {
        .look = Ring, .glow = 0.7f, .burst = 1, .rate = 4, .duration = turret._alertFireTime * 0.7f, .localSpace = true,
        .life = 0.35f, .speed = 0, .size = 2.6f, .endSize = 0.1f, .color = Alarm, .endTint = White, .fadeIn = 0.3f});

    // Beam, glow and sound share this object, so switching it on starts the whole warning. The
    // sound is not spatial, and distance does not make it fainter.
    Object& line = muzzle.CreateChild("Sight line").SetActive(false);
    turret._sightLine = line;
    const float radius = gun == Gun::Laser ? 0.07f : 0.035f;
    AddMesh(line, BeamMesh(radius, radius / 3, Alarm.WithAlpha(0.8f)), {BeamLight()})._castsShadow = false;
    line.Add<Halo>(Alarm.WithAlpha(0.9f), 0.6f);
    AddSound(line, gun == Gun::Laser ? "Sounds/LaserShot" : "Sounds/Beep", {.volume = 0.7f, .playOnEnable = true, .spatial = false});
    // The laser has no marker at the edge of the screen; the other guns do.
    if (gun == Gun::Laser) return;
    auto& marker = line.Add<TargetIndicator>();
    marker._offScreenSprite = "pointer";
    marker._color = Alarm;
    marker._maxDistance = 250;
}

// The missile flies along its +z, so the nozzle with the glow and the trail sits at -0.6 behind
// it.
void BuildMissile(Object& missile) {
    missile.Add<CanonBall>()._selfDestructionTime = 12;
    AddMesh(missile, RocketMesh(), {MachinePaint()});
    AddSound(missile, "Sounds/MissileFlight", {.playOnEnable = true});
    Object& nozzle = missile.CreateChild("Nozzle", -AxisZ * 0.6f);
    nozzle.Add<Halo>(Ember, 1.f);
    AddTrail(nozzle, {.time = 0.7f, .width = 0.3f, .endWidth = 0.9f, .color = Flame, .endColor = Exhaust.WithAlpha(0), .glow = 0.3f});
    auto& marker = missile.Add<TargetIndicator>();
    marker._onScreenSprite = "ring";
    marker._offScreenSprite = "pointer";
    marker._color = Alarm;
    marker._size = Vec2(44);
    marker._maxDistance = 250;
}
// clang-format on

void BuildMissileImpact(Object& impact) {
    // The dirt hangs from the explosion, which leaves the explosion as the outer effect for the
    // next line to find.
    AddDirtPuff(AddExplosion(impact, 1.1f, AxisY * 0.4f).Owner(), 1.8f);
    PlayOnceWhenTaken(impact, *impact.GetInChildren<ParticleSystem>(), 2.5f);
    AddSound(impact, "Sounds/Explosion", {.playOnEnable = true});
}

void BuildBulletImpact(Object& impact) {
    ParticleSystem& sparks = AddSparks(impact, Vec3(0), AxisZ);
    // Adjusts the ready-made sparks for a hit: a set size, and local space, so that they stay with
    // the impact object.
    sparks._options.size = 0.09f;
    sparks._options.localSpace = true;
    AddEffect(sparks.Owner(), "Flash", Vec3(0),
              {.glow = 1, .burst = 1, .localSpace = true, .life = 0.18f, .speed = 0, .size = 1.8f, .color = Flame});
    PlayWhenShown(sparks);
    auto& bullet = impact.Add<BulletImpact>();
    bullet._as = AddSound(impact, "Sounds/BulletHit");
    bullet._impacts = {bullet._as->_clip, Resources<const AudioClip>::Load("Sounds/Ricochet")};
}

}  // namespace

TurretZorv& AddArmament(Object& enemy, Object& looks, Vec3 mount, const Armament& armament) {
    // The gun is the index into the table, without a check of its range, and is cast to the
    // turret's own enumeration below. Gun, that enumeration and the rows of the table have to keep
    // the same order.
    const Attack& attack = Attacks[static_cast<size_t>(armament.gun)];
    auto& turret = enemy.Add<TurretZorv>();
    turret._projectilType = static_cast<TurretZorv::ProjectilType>(armament.gun);
    // Has to be one of the names registered in RegisterCombat.
    turret._projectileId = "projectileTest";
    // What counts is whether a value is present, so a damage of 0 given on purpose stays 0.
    turret._damage = armament.damage.value_or(attack.damage);
    turret._cycleTime = armament.seconds.value_or(attack.cycle);
    turret._alertFireTime = attack.warning;
    turret._firingTime = attack.length;
    turret._fireRange = armament.range;
    turret._canonSpeedRotation = TurnRate;
    turret._as = AddSound(enemy, attack.sound);

    // The muzzle points along +z. Turned by -105 degrees it points to about (-0.97, 0, -0.26)
    // within `looks`: back along the lane, and a little to the near side.
    Object& stance = looks.CreateChild("Stance", mount).SetLocalEulerAngles({0, -105, 0});
    Object& gun = stance.CreateChild("Gun", armament.gunner ? SoldierShoulder : Vec3(0));
    const GunModel model = armament.gunner ? SoldiersGun(armament.gun) : TurretHead(armament.gun, armament.scale);
    AddMesh(gun, model.mesh, {MachinePaint()});
    turret._canonAxe = gun;
    turret._canonExit = gun.CreateChild("Muzzle", AxisZ * model.length);
    if (armament.gunner) {
        // With a gunner the whole stance is handed over as the character, so the soldier and the
        // gun in his hands belong to one object.
        turret._character = stance;
        turret._animator = AddSoldier(stance.CreateChild("Gunner"), *armament.gunner, gun);
        turret._reloadAmount = SoldierReloadCount;
        turret._deadAmount = SoldierDeathCount;
    }

    // Comes after the muzzle and the alert time, both of which it uses.
    AddWarning(turret, *turret._canonExit, armament.gun);
    if (armament.gun == Gun::MachineGun) {
        turret._mitrailleFx = AddGunfire(*turret._canonExit);
    } else {
        // Only Gun::Missile gets the drawn missile; the remaining guns that come here have smoke
        // and flash alone.
        turret._directMissileFx = AddLaunch(*turret._canonExit, armament.gun == Gun::Missile);
    }
    return turret;
}

// The gun's mesh with its position in the enemy's space, leaving out how far the gun has turned.
// It relies on the mesh that AddArmament put on the gun itself.
MachinePart LooseGun(const TurretZorv& turret, const Object& enemy) {
    return {turret._canonAxe->Get<MeshRenderer>()->GetMesh(),
            enemy.InverseTransformPoint(turret._canonAxe->Position())};
}

void RegisterCombat() {
    // Among these layers Enemy meets only Ground, and Detector meets only Motorcycle. For Ground
    // the first call passes false and the second true; for Motorcycle it is the other way round.
    for (const Layer layer :
         {layers::Default, layers::Ground, layers::Motorcycle, layers::Ragdoll, layers::Enemy, layers::Detector}) {
        Physics::IgnoreLayerCollision(layers::Enemy, layer, layer != layers::Ground);
        Physics::IgnoreLayerCollision(layers::Detector, layer, layer != layers::Motorcycle);
    }
    Pools::Register("EnemyImpact", BuildBulletImpact);
    for (const std::string projectile : {"projectile_Rocket01", "projectileTest"}) {
        Pools::Register(projectile, BuildMissile);
        // An impact goes by its projectile's name with "_impact" added, so the two have to be
        // registered as a pair.
        Pools::Register(projectile + "_impact", BuildMissileImpact);
    }
}

}  // namespace content
