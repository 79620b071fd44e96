// The words for vehicles that move on cue: see assets/maps/docs/combat.md.

#include "content/levels/Volumes.h"
#include "content/levels/features/EnemyPlaces.h"
#include "content/models/enemies/RoadVehicles.h"
#include "content/sounds/Sounds.h"
#include "content/templates/combat/EnemyParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Scenery.h"
#include "game/combat/NpcVehicule.h"
#include "game/core/Tags.h"

namespace content {
using namespace engine;
using namespace KQ;
namespace {

/// A vehicle that destroys a bike whose wheel it touches. `middle` is that of its outline from above.
NpcVehicule& MakeVehicle(Object& vehicle, const Machine& machine, Vec3 middle, const char* horn) {
    auto& npc = vehicle.Add<NpcVehicule>();
    // A kinematic body is moved by code and not by forces, so a hit does not push the vehicle off
    // its way.
    vehicle.Add<Rigidbody>(BodyOptions{.isKinematic = true});
    // The box is raised by half its height so that its underside is level with the vehicle's
    // origin: a height of 2 puts the centre at 1.
    vehicle.SetTag(tags::KillObject)
        .Add<BoxCollider>(machine.size, ColliderOptions{.center = middle + AxisY * machine.size.y / 2.f});
    vehicle.Add<NpcCollision>()._npcVehicule = npc;
    npc._startAs = AddSound(vehicle, horn);
    npc._collisionAs = AddSound(vehicle, "Sounds/CarCrash");
    DressMachine(AddLooks(vehicle), machine);
    return npc;
}

/// It sets off for `end` when the bike is `metres` before the feature.
void AddCue(Object& object, NpcVehicule& npc, float metres, Vec3 end, float speed) {
    auto& cue = AddGate(object.CreateChild("Cue", -AxisX * metres)).Add<NpcVehiculeTrigger>();
    cue._npcVehicule = npc;
    // The end is set as a world position, unlike the cue, whose place is given relative to the
    // feature.
    cue._endPosition = object.CreateChild("End").SetPosition(end);
    // Measured from where the vehicle stands now, so it has to be in place before this call. Sixty
    // metres at speed 12 take 5 seconds.
    cue._seqTime = glm::distance(npc.Owner().Position(), end) / speed;
}

void TrafficWord(Level& level, const MapNode& node, Object& object) {
    const float x = object.Position().x;
    const float travel = node.Number("travel", {-500, 500}, -60);
    const Vec3 offset = OffsetOf(node, AxisZ * SideStrip);
    // Each end takes the track's height at its own x. A negative travel, as by default, brings the
    // vehicle back along the track towards the bike.
    const Vec3 start = level.track.PointAt(x) + offset, end = level.track.PointAt(x + travel) + offset;
    // A vehicle that stays put has no way to look along, so it faces along the slope of the track
    // instead.
    const Vec3 way = travel == 0 ? Euler(0, 0, level.track.SlopeAt(x)) * AxisX : end - start;

    Object& vehicle = object.CreateChild("Vehicle");
    // The quarter turn brings the machine's length, which lies along x, onto the way.
    vehicle.SetWorldPose({start, LookRotation(way) * Euler(0, -90, 0)});
    const auto kind = static_cast<TrafficKind>(node.Choice("kind", TrafficNames, 0));
    NpcVehicule& npc = MakeVehicle(vehicle, TrafficVehicle(kind, static_cast<int>(x)), Vec3(0), "Sounds/Horn");
    // Without travel there is no cue, and the vehicle remains where it stands.
    if (travel != 0) AddCue(object, npc, node.Number("cue", {0, 300}, 70), end, node.Number("speed", {1, 40}, 12));
}

void LayRails(Level& level, const Pose& crossing, float from, float to) {
    constexpr float RailLength = 20;
    // Pieces are laid until `to` is reached, so the last one may stick out beyond it. From -100 to
    // 30 takes seven pieces and ends at 40.
    for (int rail = 0; from + rail * RailLength < to; ++rail) {
        level.scenery.Add({.mesh = RailsMesh(),
                           .position = crossing * (AxisX * (from + rail * RailLength)),
                           .rotation = crossing.rotation,
                           .castsShadow = false});
    }
    // Two opposite corners of the strip. Turning the crossing can swap which is the smaller, so
    // the next lines sort each axis. Under a turn of 90 degrees, x from -100 to 70 becomes z from
    // 100 to -70.
    const Vec3 first = crossing * Vec3(from, 0, -3), last = crossing * Vec3(to, 0, 3);
    level.clearings.push_back({glm::min(Vec2(first.x, first.z), Vec2(last.x, last.z)),
                               glm::max(Vec2(first.x, first.z), Vec2(last.x, last.z))});
}

void TrainWord(Level& level, const MapNode& node, Object& object) {
    const Machine train = Train(node.Integer("carriages", {1, 8}, 3));
    const float speed = node.Number("speed", {5, 50}, 20);
    // The distance covered in the given seconds: 20 * 3.4 puts the front of the train 68 metres
    // before the crossing.
    const float approach = speed * node.Number("seconds", {0.2f, 10}, 3.4f);
    // The front goes on by the train's length and 40 metres, so that the last carriage clears the
    // crossing too.
    const float runOut = train.size.x + 40;
    // It comes out of the distance towards the camera, or else from up the track.
    const Pose crossing{object.Position(), Euler(0, node.Flag("alongside") ? 180 : 90, 0)};
    // The rails begin 20 metres behind the tail of the waiting train.
    LayRails(level, crossing, -approach - train.size.x - 20, runOut);

    Object& vehicle = object.CreateChild("Vehicle");
    vehicle.SetWorldPose({crossing * (-AxisX * approach), crossing.rotation});
    // The origin is at the front of the train, so the middle lies half a length behind it.
    const Vec3 middle = -AxisX * train.size.x / 2.f;
    NpcVehicule& npc = MakeVehicle(vehicle, train, middle, "Sounds/TrainHorn");
    // The horn has to be heard while the train is still far off, so distance does not weaken it.
    npc._startAs->_spatial = false;
    AddSound(*vehicle.FindChild("Looks"), "Sounds/Train", {.playOnEnable = true})._farRange = 45;
    // The same box as the collider, but with a tag of its own. As a child of the vehicle it moves
    // along with the train.
    AddVolume(vehicle.CreateChild("Sweep").SetTag(tags::KillZone), train.size, middle + AxisY * train.size.y / 2.f);
    AddCue(object, npc, node.Number("cue", {0, 300}, 70), crossing * (AxisX * runOut), speed);
}

}  // namespace

void AddTraffic(Vocabulary& words) {
    words.features.insert({{"traffic", TrafficWord}, {"train", TrainWord}});
}

}  // namespace content
