// Stations, extreme jumps and cinematics.
#include <cmath>

#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "content/templates/Stations.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/decor/CameraFacingBillboard.h"
#include "game/decor/CinematicBreakAction.h"
#include "game/decor/DoorSystem.h"
#include "game/run/GameControl.h"
#include "game/run/MainObjectiveObject.h"
#include "game/run/UiManager.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

// Turns the words "station", "cinematic" and "extremeJump" into game objects wired to the level's
// rig. The first two are features that stand at a place, while the jump is a piece that lays track
// from the cursor. The jump shares the camera set-up with the plain cinematic. A station's link to
// its door is made in a deferred step.
void ObjectiveStation(Level& level, const MapNode& node, Object& object) {
    object.SetParent(level.rig.control->_mainObjectiveObjectsRoot);
    MainObjectiveObject& station = AddStation(object, static_cast<StationLook>(node.Choice("look", StationNames)));
    station._tagsHolder = level.rig.display->_tagsHolder;
    station._timeToSuccess = node.Number("seconds", {0.2f, 20}, 2.5f);
    station._explosionChargeTime = node.Number("fuse", {0.5f, 30}, station._explosionChargeTime);
    level.ClearAround(object.Position(), {-2, 0}, {5, 5});
    if (!node.Has("opens")) return;
    // The door may stand later in the map, so it is looked up afterwards. The lambda has its own
    // copy of the node but only references to the level and the station, which must still exist
    // when it runs.
    level.Later([&level, node, &station] {
        DoorSystem& door = level.Find<DoorSystem>(node, "opens");
        // A door that opens by itself would not wait for the station, so such a door is refused.
        if (door._autoOpenWhenFacing) node.Refuse("opens", "the id of a door that is \"locked\"");
        station._doorSystemLinkedToSuccess = door;
        door._mainObjectiveObjectLinked = station;
    });
}

/// A camera that travels between two places, given from `object`, and keeps the bike in its picture.
void AddCinematic(Level& level, Object& object, Vec3 from, Vec3 to, float seconds) {
    Object& view = object.CreateChild("View", from).SetActive(false);
    auto& camera = view.Add<VirtualCamera>();
    camera._lookAt = view.CreateChild("Subject").Add<CameraFacingBillboardFollow>().Owner();
    camera._aim = {.screen = {0.42f, 0.5f}, .offset = AxisY};
    camera._fieldOfView = 50;
    camera._blendIn = 0.35f;
    camera._blendOut = 0.6f;

    auto& cinematic = AddGate(object).Add<CinematicBreakAction>();
    cinematic._virtualCamera_main = level.rig.cameras->_mainCam;
    cinematic._virtualCamera_cinematic = camera;
    cinematic._endPosition = object.CreateChild("End of travel", to);
    // Both times get the same value, so the camera's travel fills the whole cinematic.
    cinematic._travelTime = cinematic._cinematicTime = seconds;
}

void Cinematic(Level& level, const MapNode& node, Object& object) {
    AddCinematic(level, object, node.Vector("from"), node.Vector("to"), node.Number("seconds", {0.2f, 15}, 2));
}

/// A kicker and a gap, with the ring at the top of the first bike's flight.
void ExtremeJump(Level& level, const MapNode& node, Object& object) {
    constexpr float Curve = 16, Lip = 4;  // metres
    constexpr float TakeOffSpeed = 24.5f;
    const float angle = glm::radians(node.Number("angle", {15, 45}, 30));
    // The rise is the length times the mean of the first and last gradients. From level ground to
    // 30 degrees that is 16 * 0.577 / 2, about 4.6 metres.
    level.track.LayCurve(Curve, Curve * (level.track.Gradient() + std::tan(angle)) / 2, std::tan(angle));
    level.track.Lay(Lip, [angle](float x) { return x * std::tan(angle); });
    // The cursor has to be read between the lip and the gap, while it still marks the take-off
    // edge.
    Object& lip = object.CreateChild("Lip").SetPosition(level.track.Cursor());
    const float length = LengthOf(node);
    level.track.LayGap(length, node.Number("rise", {-60, 10}, -6), node.Number("pit", {3, 120}, 14));

    const Vec2 velocity = TakeOffSpeed * Vec2(std::cos(angle), std::sin(angle));
    // The time until gravity has used up the upward speed. At 30 degrees that speed is 12.25, so a
    // gravity of 10 would give about 1.2 seconds.
    const float climb = velocity.y / -Physics::Gravity.y;  // seconds
    // The mean upward speed during the climb is half the first one, hence the division by 2. The
    // ring hangs one metre above that point.
    const Vec3 top{velocity.x * climb, velocity.y * climb / 2 + 1, 0};
    Object& ring = lip.CreateChild("Ring", top);
    AddJumpRing(ring)._tagsHolder = level.rig.display->_tagsHolder;
    AddVolume(ring.CreateChild("Thrill"), {1, 30, 10}).SetTag(tags::ExcitementZone);

    // It ends early enough for the player to line up the landing.
    if (node.Flag("cinematic", true)) AddCinematic(level, lip, {9, 0.5f, -7}, top + Vec3(12, 2.5f, -9), 1.35f * climb);
    // In depth this reaches to -14, past the cinematic's camera, which keeps between -7 and -9.
    level.ClearAround(lip.Position(), {0, -14}, {length, 5});
}

}  // namespace

void AddObjectives(Vocabulary& words) {
    words.pieces["extremeJump"] = ExtremeJump;
    words.features.insert({{"station", ObjectiveStation}, {"cinematic", Cinematic}});
}

}  // namespace content
