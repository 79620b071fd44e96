// The words for what shoots at the player, chases him, or is there to be shot: see assets/maps/docs/combat.md.

#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "content/levels/features/EnemyPlaces.h"
#include "content/models/enemies/RoadVehicles.h"
#include "content/templates/combat/Emplacements.h"
#include "content/templates/combat/Pursuers.h"
#include "game/combat/DamageMaker.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/PursuitTriggers.h"
#include "game/decor/DoorSystem.h"
#include "game/decor/ShowAndHide.h"

namespace content {
using namespace engine;
using namespace KQ;
namespace {

// The lower bound keeps standing enemies above zero hit points. Pursuers take only the upper bound
// and may have zero.
constexpr Limits HitPoints{0.1f, 100};

// `armament` comes in holding the defaults of its kind and is changed only where the map says
// something, so a word left out keeps the kind's own value.
Armament ReadArmament(const MapNode& node, Armament armament) {
    armament.gun = static_cast<Gun>(node.Choice("weapon", GunNames, static_cast<int>(armament.gun)));
    if (node.Has("damage")) armament.damage = node.Number("damage", {0, 100});
    if (node.Has("seconds")) armament.seconds = node.Number("seconds", {2, 60});
    return armament;
}

// Standing enemies

/// Lets the enemy's death open a door, or switch off a damage zone.
void LinkDeath(Level& level, const MapNode& node, EnemyHealth& health) {
    // Dereferenced unchecked, so the enemy's maker must have set it.
    ObjectHideOnTrigger& death = *health._objectHideOnTrigger;
    if (node.Has("opens")) death._doorSystem = level.Find<DoorSystem>(node, "opens");
    for (const std::string& id : node.Texts("disarms")) {
        // The zone's object is moved under the one that is hidden on death, so both go together.
        // Several ids may be listed, and each is moved in turn.
        level.Find<DamageMaker>(node, "disarms", id).Owner().SetParent(death._objectToHide);
        // An enemy that is a main objective keeps its type; another becomes a Trap as soon as it
        // disarms something.
        if (!health._mainObjectiveElimination) health._enemyType = EnemyHealth::EnemyType::Trap;
    }
}

using MakeEnemy = std::function<EnemyHealth&(const EmplacementOptions&)>;

// The object is moved onto its stand before `make` runs, so the enemy is built at its final place.
// `hitPoints` is the default of the kind, used when the map gives no `hp`.
void Emplace(Level& level, const MapNode& node, Object& object, float hitPoints, const MakeEnemy& make) {
    PutOnStand(level, object, OffsetOf(node, {0, 0.5f, 3.8f}));
    EnemyHealth& health = make({.hitPoints = node.Number("hp", HitPoints, hitPoints),
                                .isObjective = node.Flag("objective"),
                                .range = node.Number("range", {8, 80}, EmplacementOptions().range)});
    // The links are put off because the door or damage zone may belong to a node that has not been
    // built yet. The node is captured by copy, while the level and the health are references and
    // must still exist when this runs.
    level.Later([&level, node, &health] { LinkDeath(level, node, health); });
}

// std::ref is needed because bind_front copies its arguments, and the enemy must be built on this
// very object. The options that Emplace fills in are the one argument still open.
void Turret(Level& level, const MapNode& node, Object& object) {
    Emplace(level, node, object, 1.2f, std::bind_front(MakeSentry, std::ref(object), ReadArmament(node, {})));
}

// Uses the same maker as the turret; what makes it a soldier is the gunner in the armament.
void Soldier(Level& level, const MapNode& node, Object& object) {
    const Armament armament = ReadArmament(node, {.gunner = Uniform::Soldier});
    Emplace(level, node, object, 0.8f, std::bind_front(MakeSentry, std::ref(object), armament));
}

void Target(Level& level, const MapNode& node, Object& object) {
    const auto kind = static_cast<TargetKind>(node.Choice("kind", TargetNames, 0));
    Emplace(level, node, object, 0.8f, std::bind_front(MakeTarget, std::ref(object), kind));
}

// Pursuers

TriggerStartFollow& AddCue(Object& gate, EnemyFollowerEngine& pursuer, TriggerStartFollow::TriggerType type) {
    auto& cue = AddGate(gate).Add<TriggerStartFollow>();
    cue._enemy = pursuer;
    cue._triggerType = type;
    // The link goes both ways: the cue knows whom to start or stop, and the pursuer keeps a list
    // of its cues.
    pursuer._triggerStartFollow.emplace_back(cue);
    return cue;
}

// `options` arrives with the defaults of the kind, and these also decide which words are read.
void ReadPursuer(const MapNode& node, PursuerOptions& options) {
    options.hitPoints = node.Number("hp", {0, HitPoints.high}, options.hitPoints);
    options.isObjective = node.Flag("objective", options.isObjective);
    // Zero hit points are allowed for an ordinary pursuer but refused for an objective, so the
    // flag has to be read first.
    if (options.isObjective && options.hitPoints == 0) node.Refuse("hp", "hit points, for an objective");
    if (options.armament) options.armament = ReadArmament(node, *options.armament);
    // The map can take a weapon away with `armed`, but cannot give one to a kind that comes
    // without.
    if (options.armament && !node.Flag("armed", true)) options.armament.reset();
    // Only kinds that already fly read an altitude. Its minimum of 1.5 keeps them in the air, and
    // ground vehicles stay at 0, which Pursuer tests for.
    if (options.altitude > 0) options.altitude = node.Number("altitude", {1.5f, 15}, options.altitude);
    if (options.chase == Chase::Leads) {
        options.lead = node.Number("lead", {3, 40}, options.lead);
    } else {
        options.speed = node.Number("speed", {5, 45}, options.speed);
    }
    if (options.chase == Chase::Rams) options.isDeadly = node.Flag("deadly");
}

/// The feature's own place is where the bike sets it off. `depth` is the usual one of its kind.
void Pursuer(PursuerOptions options, float depth, Level& level, const MapNode& node, Object& object) {
    // Must come first, since the starting lead, the altitude and the chase used below may all be
    // changed by the map.
    ReadPursuer(node, options);
    const float x = object.Position().x + StartingLead(options);
    Object& vehicle = object.CreateChild("Vehicle");
    // Altitude is added on top of the map's `up`: a helicopter at 3.2 with an `up` of 2 starts 5.2
    // m above the track.
    vehicle.SetPosition(level.track.PointAt(x) + OffsetOf(node, {0, 0, depth}) + AxisY * options.altitude);
    // Ground vehicles are tilted to the slope at their own x, not at the place of the trigger.
    if (options.altitude == 0) vehicle.SetEulerAngles({0, 0, level.track.SlopeAt(x)});
    EnemyFollowerEngine& pursuer = MakePursuer(vehicle, options);

    Object& start = object.CreateChild("Start");
    // For a feature at x = 100 with the usual length, the pursuit starts at 100 and the stop cue
    // stands at 350.
    AddCue(start, pursuer, TriggerStartFollow::TriggerType::START);
    AddCue(object.CreateChild("Stop", AxisX * node.Number("length", {20, 3000}, 250)), pursuer,
           TriggerStartFollow::TriggerType::STOP);
    if (options.chase != Chase::Rams) return;

    // It waits on the riding line, so it must not be there until the bike has passed.
    auto& entrance = start.Add<ShowHideObject>();
    // It sits on the start gate's object, so the trigger that begins the chase also shows the car.
    // Only the child named "Presence" is switched off, which leaves the vehicle object itself
    // active. MakePursuer must have made that child, as the pointer is not tested.
    entrance._triggerOnBike = entrance._isObjectToShow = true;
    entrance._objectToShow = {vehicle.FindChild("Presence")->SetActive(false)};
}

// Depth 0 puts the car on the riding line itself, as its chase is to ram.
void GangCarWord(Level& level, const MapNode& node, Object& object) {
    Pursuer({.machine = GangCar(), .chase = Chase::Rams, .hitPoints = 1.6f}, 0, level, node, object);
}

void Rival(Level& level, const MapNode& node, Object& object) {
    Pursuer({.machine = GangCar(), .chase = Chase::Races, .speed = 21}, SideStrip, level, node, object);
}

// With `rams` the car loses its weapon before ReadPursuer sees it, so weapon words have no effect
// then, and it starts on the riding line instead of the side strip.
void Police(Level& level, const MapNode& node, Object& object) {
    PursuerOptions police{
        .machine = PoliceCar(), .hitPoints = 1.6f, .armament = Armament{.gunner = Uniform::Police}, .isPolice = true};
    if (node.Flag("rams")) {
        police.chase = Chase::Rams;
        police.armament.reset();
    }
    Pursuer(police, node.Flag("rams") ? 0 : SideStrip, level, node, object);
}

// An objective by default, so the map may not set its `hp` to 0 unless it also turns `objective`
// off.
void Fugitive(Level& level, const MapNode& node, Object& object) {
    Pursuer({.machine = GetawayTruck(), .hitPoints = 2.4f, .isObjective = true, .lead = 10}, SideStrip, level, node,
            object);
}

void RobotWord(Level& level, const MapNode& node, Object& object) {
    Pursuer({.machine = Robot(), .hitPoints = 2, .armament = Armament{.scale = 0.6f}, .lead = 7}, SideStrip, level,
            node, object);
}

// The non-zero altitude makes this a flier: it lets the map change the height and skips the tilt
// to the slope.
void HelicopterWord(Level& level, const MapNode& node, Object& object) {
    Pursuer({.machine = Helicopter(),
             .hitPoints = 2.4f,
             .armament = Armament{.scale = 0.6f},
             .lead = 11,
             .altitude = 3.2f,
             .engineSound = "Sounds/Rotor"},
            4.5f, level, node, object);
}

void DroneWord(Level& level, const MapNode& node, Object& object) {
    Pursuer({.machine = Drone(),
             .hitPoints = 0.8f,
             .armament = Armament{.scale = 0.4f},
             .lead = 6,
             .altitude = 2.8f,
             .engineSound = "Sounds/Drone"},
            SideStrip, level, node, object);
}

}  // namespace

// These keys are the names as maps spell them. The functions ending in Word are so called beside
// GangCar(), Robot(), Helicopter() and Drone(), which supply the machines.
void AddEnemies(Vocabulary& words) {
    words.features.insert({{"turret", Turret},
                           {"soldier", Soldier},
                           {"target", Target},
                           {"gangCar", GangCarWord},
                           {"rival", Rival},
                           {"police", Police},
                           {"fugitive", Fugitive},
                           {"robot", RobotWord},
                           {"helicopter", HelicopterWord},
                           {"drone", DroneWord}});
}

}  // namespace content
