// Volumes that act on the passing bike, its camera or the run.
#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "content/models/course/CourseModels.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Scenery.h"
#include "engine/ui/TargetIndicator.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/camera/TriggersCam.h"
#include "game/run/FinishLines.h"
#include "game/run/RunZones.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

// Gives maps the words for zones that change the camera, teach, end the run, crash the bike or
// push and slow it. Most handlers put a gate or a box on the feature's object and fill in one
// component. Camera framings are different: they gather in level.framings by x, and fixed cameras
// read them back in a deferred step. The names here and the rows of Views belong together by
// index, so a new view needs both in the same place.
constexpr std::array ViewNames{"usual", "close", "wide", "high", "ahead", "behind", "side"};
// clang-format off
const std::array<Level::Framing, ViewNames.size()> Views{{
    {},
    {{-1.0f, 1.2f, -5.6f},  {0.32f, 0.42f}},
    {{-2.5f, 3.2f, -12.0f}, {0.28f, 0.45f}},
    {{-3.0f, 6.0f, -8.5f},  {0.28f, 0.60f}},  // for drops: shows what lies below
    {{-5.0f, 2.4f, -5.5f},  {0.34f, 0.38f}},  // looks down the track
    {{ 1.5f, 2.2f, -9.5f},  {0.55f, 0.42f}},  // shows what is coming after the bike
    {{ 0.0f, 1.6f, -9.5f},  {0.38f, 0.42f}},  // for slow, exact riding
}};
// clang-format on

Level::Framing ReadFraming(const MapNode& node) {
    // The named view is the base, and "offset" and "seconds" from the map replace single values of
    // it. The picture position can only come from the view.
    Level::Framing framing = Views[node.Choice("view", ViewNames, 0)];
    framing.offset = node.Vector("offset", framing.offset);
    framing.seconds = node.Number("seconds", {0, 10}, framing.seconds);
    return framing;
}

void Camera(Level& level, const MapNode& node, Object& object) {
    // The key is the x of the feature, so a second camera word at the same x replaces the first.
    level.framings[object.Position().x] = ReadFraming(node);
}

// Makes one gate of a fixed camera. The caller sets the flag that says whether this gate swaps the
// camera in or out.
TriggersCam& AddCameraGate(Level& level, Object& gate, Object& camera) {
    auto& zone = AddGate(gate).Add<TriggersCam>();
    zone._raceCameraDirector = level.rig.cameras;
    zone._fixCam = camera;
    // A framing that applies here may be read from the map after this gate, so the lookup waits
    // until later.
    level.Later([&level, &zone] {
        // The main camera is to come back as the stretch has it.
        const auto next = level.framings.upper_bound(zone.Owner().Position().x);
        // upper_bound finds the first framing beyond the gate, so the one before it is in force.
        // With framings at 0 and 100, a gate at 60 takes the one at 0 and a gate at 100 takes the
        // one at 100. A gate before the first framing gets the default.
        const Level::Framing framing = next == level.framings.begin() ? Level::Framing() : std::prev(next)->second;
        zone._followOffset = framing.offset;
        zone._screenX = framing.screen.x;
        zone._screenY = framing.screen.y;
    });
    return zone;
}

// Two gates share one camera: the gate at the feature swaps it in, and the one "length" metres
// further on swaps it out.
void FixedCamera(Level& level, const MapNode& node, Object& object) {
    auto& camera = object.CreateChild("View", node.Vector("from")).SetActive(false).Add<VirtualCamera>();
    camera._fieldOfView = node.Number("fieldOfView", {10, 100}, 45);
    // The same time is used for blending in and blending out.
    camera._blendIn = camera._blendOut = node.Number("seconds", {0, 5}, 0.8f);
    TriggersCam& in = AddCameraGate(level, object, camera.Owner());
    in._swapFixedCam = in._lookAtBike = true;
    Object& end = object.CreateChild("End", AxisX * node.Number("length", {5, 300}));
    AddCameraGate(level, end, camera.Owner())._deswapFixedCam = true;
}

void Tutorial(Level&, const MapNode& node, Object& object) {
    auto& lesson = AddGate(object).Add<TutorialSlowdown>();
    lesson._tutorialRaceTuto = node.TextKey("text");
    // A lesson is shown once unless the map sets "always".
    lesson._repeatEvery = node.Flag("always") ? TutorialSlowdown::Repeat::always : TutorialSlowdown::Repeat::oneTime;
    if (node.Flag("assistant")) lesson._specialImage = TutorialSlowdown::SpecialImage::SpyGirlAssistant;
    auto& marker = object.Add<TargetIndicator>();
    marker._onScreenSprite = "info";
    marker._color = ObjectiveCyan;
    marker._size = Vec2(40);
    marker._offset = {0, 2.6f, 0};
    marker._maxDistance = 45;
    // The lesson gets hold of the marker made here, which sits on the feature's own object.
    lesson._targetIndicator = marker;
}

void Marker(Level&, const MapNode& node, Object& object) {
    AddGate(object).Add<RecordEventTrigger>()._triggerId = std::to_string(node.Integer("number", {0, 99}));
}

/// A box that stands on the feature's place; without a size, a gate.
Object& AddSizedVolume(const MapNode& node, Object& object) {
    if (!node.Has("size")) return AddGate(object);
    const Vec2 size = node.Vector("size");
    // Both sides have to be positive, as a box with a zero or negative side encloses nothing.
    if (size.x <= 0 || size.y <= 0) node.Refuse("size", "a length and a height above 0");
    // The centre is moved by half the size, so the box begins at the feature and rises from it. A
    // size of 6 by 4 covers x from 0 to 6 and y from 0 to 4.
    return AddVolume(object, {size, 12}, {size / 2.f, 0});
}

void GameOver(Level&, const MapNode& node, Object& object) {
    auto& zone = AddSizedVolume(node, object).Add<TriggerGameOver>();
    zone._gameoverMessageId = node.TextKey("text");
    zone._triggerOnEnemy = node.Flag("onEnemy");
    // The zone reacts either to enemies or to the bike, never to both.
    zone._triggerOnBike = !zone._triggerOnEnemy;
}

void CrashZone(Level&, const MapNode& node, Object& object) {
    AddSizedVolume(node, object).Add<CrashBikeWithTips>()._tipsId = node.TextKey("tip");
}

void Thrill(Level&, const MapNode& node, Object& object) {
    // The tag alone marks this volume; no component is added to it here.
    AddSizedVolume(node, object).SetTag(tags::ExcitementZone);
}

void ChaseLine(Level& level, const MapNode&, Object& object) {
    AddGate(object).Add<ChaseRaceFinalLine>();
    // The painted line takes the width of the track at this x, so the track has to be laid there
    // already.
    const float width = level.track.StretchAt(object.Position().x).style.width;
    level.scenery.Add({.mesh = LineMesh(width, true),
                       .position = object.Position() - AxisZ * Track::NearMargin,
                       .castsShadow = false});
}

void Springboard(Level& level, const MapNode& node, Object& object) {
    // The turn has to come first: the mesh below copies the object's rotation, and the volume sits
    // on the same object.
    object.SetEulerAngles({0, 0, level.track.SlopeAt(object.Position().x)});
    level.scenery.Add({.mesh = SpringboardMesh(), .position = object.Position(), .rotation = object.Rotation()});
    auto& spring = AddVolume(object, {1, 2.4f, 3}).Add<ProjectionForce>();
    spring._force = node.Number("force", {100, 3000}, 800);
    spring._as = AddSound(object, "Sounds/Spring");
}

void Drag(Level&, const MapNode& node, Object& object) {
    auto& zone = AddVolume(object, {1, 3, 6}).Add<BoxesSlowDownBike>();
    // A value that the map leaves out keeps the component's own default, here and in the next
    // line.
    zone._hardDrag = node.Number("strength", {0, 50}, zone._hardDrag);
    zone._timeToNormal = node.Number("seconds", {0, 20}, zone._timeToNormal);
}

}  // namespace

void AddRideZones(Vocabulary& words) {
    words.features.insert({{"camera", Camera},
                           {"fixedCamera", FixedCamera},
                           {"tutorial", Tutorial},
                           {"marker", Marker},
                           {"gameOver", GameOver},
                           {"crashZone", CrashZone},
                           {"thrill", Thrill},
                           {"chaseLine", ChaseLine},
                           {"springboard", Springboard},
                           {"drag", Drag}});
}

}  // namespace content
