/*
 * Turns an object into a parked pursuer that leads, races or rams, on the road or in the air.
 * MakePursuer sets up the body and the drive first, then what can be seen and shot below
 * "Presence", and last the hidden wreck directly below the vehicle. The kind of chase decides the
 * drive, the bumper, the stretch in which it can be shot and the distance at which it starts.
 * These distances share `FallBack`, so a change to it shifts them together.
 */
#include "content/templates/combat/Pursuers.h"

#include "content/models/enemies/RoadVehicles.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/Machinery.h"
#include "game/combat/PursuitTriggers.h"
#include "game/combat/TurretZorv.h"
#include "game/decor/Alarms.h"

namespace content {
using namespace engine;
using namespace KQ;
using Engine = EnemyFollowerEngine;
namespace {

constexpr PhysicMaterial Slippery{.friction = 0};
/// One that matches the bike's speed takes this long to do so, and falls back meanwhile: ten metres at full speed.
constexpr float ReactionTime = 0.4f;
constexpr float FallBack = 25 * ReactionTime;
constexpr float Slack = 1.5f;  ///< metres that it may drift beyond that before it is pulled back

void SetChase(Engine& pursuer, const PursuerOptions& options) {
    pursuer._camDrivedByGroupCam = pursuer._rollingStart = options.chase == Chase::Rams;
    if (options.chase == Chase::Leads) {
        // Scaled by the mass, so that a heavier vehicle reacts in the same time as a light one.
        pursuer.forceMult = pursuer._mass / ReactionTime;
        // The target is the middle between the place it starts from and the one it falls back to.
        // With a lead of 8 it starts at 18 and drops to 8, so the middle is 13, and 5 + 1.5 = 6.5
        // m to either side takes in both.
        pursuer._decalageX = options.lead + FallBack / 2;
        pursuer._distanceAdaptPlayerSpeed = FallBack / 2 + Slack;
        // A leader is done here: `speed` and `isDeadly` have no effect on it.
        return;
    }
    pursuer._followerType = Engine::FollowerType::CONSTANT_SPEED;
    pursuer._speedMax = options.speed;
    // Weak enough for the drag after a touch to let the bike get away.
    pursuer._constantForce = options.chase == Chase::Rams ? 330000 : 600000;
    if (options.isDeadly) pursuer._touchPlayerType = Engine::TouchPlayerType::CRASH_PLAYER;
}

/// Two balls on which it slides, and a sensor in the roof.
void AddRunningGear(Engine& pursuer, Object& vehicle, Vec3 size) {
    constexpr float Radius = 0.6f;
    // Centred one radius up, the balls touch the vehicle's ground level. On a length of 4 m they
    // sit 1.32 m before and behind the middle.
    for (const float x : {-0.33f * size.x, 0.33f * size.x}) {
        vehicle.CreateChild("Runner", {x, Radius, 0})
            .SetLayer(layers::Enemy)
            .Add<SphereCollider>(Radius, ColliderOptions{.material = Slippery});
    }
    Object& roof = vehicle.CreateChild("Roof", AxisY * size.y).SetLayer(layers::Enemy);
    roof.Add<SphereCollider>(0.3f, ColliderOptions{.material = Slippery});
    pursuer._detectCollision = roof.Add<DetectCollision>();
    pursuer._detectCollision->_enemyFollowerEngine = pursuer;
}

void AddBumper(Engine& pursuer, Object& intact, Vec3 size) {
    // High enough to meet the bike's tail before its wheel.
    Object& bumper = intact.CreateChild("Bumper", {size.x / 2 + 0.1f, 0.92f, 0});
    // It reaches from 0.2 m inside the nose to 0.4 m before it, and from 0.72 to 1.12 m in height.
    // As a child of "Intact" it goes when the vehicle is destroyed.
    bumper.Add<BoxCollider>(Vec3(0.6f, 0.4f, size.z), ColliderOptions{.material = Slippery});
    bumper.Add<EnemyFrontChocker>()._enemyFollowerEngine = pursuer;
    pursuer._hornAs = AddSound(pursuer.Owner(), "Sounds/Horn");
}

void AddSiren(Engine& pursuer, Object& looks) {
    const auto beacon = [&looks](Color color, float side) -> Object& {
        Object& lamp = looks.CreateChild("Beacon", PoliceBeaconPlace + Vec3(0, 0.05f, side));
        lamp.Add<Halo>(color, 0.9f);
        AddLight(lamp, {.color = color, .intensity = 1.5f, .range = 7});
        // Both lamps start dark and are handed to the Gyrophare, which holds one of each colour.
        return lamp.SetActive(false);
    };
    pursuer._gyro = pursuer.Owner().Add<Gyrophare>();
    pursuer._gyro->_blueSupports = beacon(Rgb(0x3070ff), -0.35f);
    pursuer._gyro->_redSupports = beacon(Rgb(0xff2818), 0.35f);
    pursuer._sirenAs = AddSound(pursuer.Owner(), "Sounds/Siren", {.volume = 0.6f});
}

void MakeMortal(Engine& pursuer, Object& presence, const PursuerOptions& options, Vec3 middle) {
    // Counted from the pursuer along the track. A rammer has the bike before it, hence up to 24 m
    // ahead. The others have it behind: a lead of 8 gives -30, which is 12 m more than a leader's
    // start at 18 and also takes in a racer's 26.
    const Vec2 reach = options.chase == Chase::Rams ? Vec2(-5, 24) : Vec2(-options.lead - FallBack - 12, 10);
    EnemyHealth& health = AddVitals(pursuer.Owner(), presence,
                                    {options.hitPoints, options.isObjective, middle, options.machine.size, reach});
    health._enemyFollowerEngine = pursuer;
    pursuer._enemyHealth = health;
    pursuer._detectorActionEnemy = health._actionTrigger->Owner();
    // Relies on AddVitals hanging the detector directly below the crosshair's mark.
    pursuer._crosshairHolder = pursuer._detectorActionEnemy->Parent();
    // Replaces the height that AddVitals took from the machine's size, which does not count the
    // gunner on top.
    if (options.armament && options.armament->gunner) health._hpBarreHolder->SetLocalPosition(AxisY * 2.8f);
}

}  // namespace

float StartingLead(const PursuerOptions& options) {
    if (options.chase == Chase::Rams) return -9;
    // A leader starts `FallBack` beyond its lead, as it loses that much while it gets up to speed:
    // 18 m for a lead of 8.
    return options.chase == Chase::Races ? 26 : options.lead + FallBack;
}

Engine& MakePursuer(Object& vehicle, const PursuerOptions& options) {
    const Machine& machine = options.machine;
    const bool flies = options.altitude > 0;
    // A flyer's origin is its middle; a road vehicle's is on the ground, so its middle is half its
    // height up.
    const Vec3 middle = flies ? Vec3(0) : AxisY * machine.size.y / 2.f;

    vehicle.SetTag(tags::Enemy).Add<SphereCollider>(0.5f, ColliderOptions{.center = middle, .isTrigger = true});
    auto& pursuer = vehicle.Add<Engine>();
    pursuer._vehicle = vehicle;
    // Kinematic and frozen, so that it stays where it is put until it is started. The wreck below
    // takes this body as its carrier, so it has to exist by then.
    pursuer._rb = vehicle.Add<Rigidbody>(BodyOptions{.inertia = 700,
                                                     .centerOfMass = AxisY * 0.4f,
                                                     .angularDrag = 3,
                                                     .isKinematic = true,
                                                     .neverSleeps = true,
                                                     .frozen = Engine::Parked});
    pursuer._enginAs = AddSound(vehicle, options.engineSound);
    SetChase(pursuer, options);

    Object& presence = vehicle.CreateChild("Presence");
    Object& intact = presence.CreateChild("Intact");
    Object& looks = AddLooks(intact);
    DressMachine(looks, machine);
    // A copy, because the loose gun belongs to the wreck only; on the intact machine AddArmament
    // has already placed the gun.
    std::vector<MachinePart> parts = machine.parts;
    if (options.armament) {
        pursuer._turretGun = AddArmament(vehicle, looks, machine.mount, *options.armament);
        parts.push_back(LooseGun(*pursuer._turretGun, vehicle));
    }
    if (flies) {
        pursuer._vehicleType = Engine::VehicleType::AIR_VEHICLE;
        auto& pilot = looks.Add<Pilot>();
        pilot._pursuer = pursuer;
        pilot._altitude = options.altitude;
    } else {
        AddRunningGear(pursuer, vehicle, machine.size);
    }
    if (options.chase == Chase::Rams) AddBumper(pursuer, intact, machine.size);
    if (options.isPolice) AddSiren(pursuer, looks);
    // With 0 hit points there is no bar and no detector, and `_enemyHealth` stays unset.
    if (options.hitPoints > 0) MakeMortal(pursuer, presence, options, middle);

    const Wreck wreck = AddWreck(vehicle, parts, pursuer._rb);
    // The pieces have no hidden holder in common, so each is switched off by itself and has to be
    // switched on by itself. There must be at least one, since the blast below goes to the first.
    for (const Ref<Rigidbody>& piece : wreck.pieces) piece->Owner().SetActive(false);
    pursuer._explodedPeaces = wreck.pieces;
    pursuer._psFire = wreck.fire;
    // It flies on with the largest piece: the vehicle itself stops dead, and is out of the picture at once.
    pursuer._psExplosion =
        AddBlast(wreck.pieces.front()->Owner(), std::min(0.45f * machine.size.x + 0.3f, 1.9f), middle);
    // In local space the blast's particles move along with the piece. AddBlast left it inactive,
    // so the search has to include inactive objects.
    for (const auto& layer : pursuer._psExplosion->Owner().GetAllInChildren<ParticleSystem>(Include::Inactive)) {
        layer->_options.localSpace = true;
    }
    // Only "Intact" is listed: the wreck hangs from the vehicle itself and stays, and the health
    // bar hangs from "Presence", outside this list.
    pursuer._peacesToHideIfDestruction = {intact};
    return pursuer;
}

}  // namespace content
