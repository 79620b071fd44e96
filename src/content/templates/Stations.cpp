/*
 * Builds the stops where a run's objectives are carried out, and the ring for the extreme jump.
 * AddStation looks up the objective and icon for a look, lays a trigger volume over the bay, and
 * places a prop beside it with one mesh for before and one for after. MainObjectiveObject receives
 * references to all of it and switches between the two states. The radar tag is a template, to be
 * registered before something asks for it by name.
 */
#include "content/templates/Stations.h"

#include "content/levels/Volumes.h"
#include "content/models/course/CourseModels.h"
#include "content/screens/kit/Kit.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "engine/ui/TargetIndicator.h"
#include "game/decor/RotationObject.h"
#include "game/run/MainObjectiveObject.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

using enum MainObjectiveObject::MainObjective;

// Used for the trigger as well as the painted bay, so that the bike is sensed exactly where the
// marking shows.
constexpr float BayLength = 7;
constexpr Vec3 Beside{1.8f, 0.02f, 2.6f};  ///< ahead of the bay's middle, so that the bike does not hide it

// Looks may share an objective: two rows are captureAction and differ only in their icon.
struct Purpose {
    MainObjectiveObject::MainObjective kind;
    const char* icon;
};

/// In the order of StationLook.
constexpr std::array<Purpose, StationNames.size()> Purposes{{{hackingAction, "terminal"},
                                                             {sabotageAction, "bomb"},
                                                             {microAction, "microphone"},
                                                             {talkAction, "talk"},
                                                             {captureAction, "trophy"},
                                                             {captureAction, "map"},
                                                             {repairAction, "wrench"},
                                                             {defuseAction, "bomb"},
                                                             {activationAction, "action"}}};

// `offset` is counted from the object's origin, which for a station is the middle of the bay and
// not the prop.
TargetIndicator& AddMarker(Object& object, const char* icon, Vec3 offset) {
    auto& marker = object.Add<TargetIndicator>();
    marker._onScreenSprite = icon;
    marker._offScreenSprite = "chevron-right";
    marker._color = ObjectiveCyan;
    marker._size = Vec2(44);
    marker._offset = offset;
    marker._maxDistance = 110;
    return marker;
}

// `size` is in canvas units of 7 mm, so a board of 360 by 40 measures 2.52 by 0.28 m.
Object& AddSignboard(Object& parent, const char* name, Vec3 at, Vec2 size) {
    auto& canvas = parent.CreateChild(name, at).Add<WorldCanvas>();
    canvas._size = size;
    canvas._metresPerUnit = 0.007f;
    canvas._facesCamera = true;
    return canvas.Owner();
}

// Both boards hang a metre nearer to the lane than the prop, the bar at a height of 2.75 m and the
// status text at 2.3 m. The text starts hidden.
void AddReadouts(MainObjectiveObject& station) {
    Object& above = station.Owner().CreateChild("Readouts", {Beside.x, 3.3f, 1.6f});
    station._barHolder = AddSignboard(above, "Progress", -AxisY * 0.55f, {360, 40});
    station._actionProgressCounter = Bar(*station._barHolder, {.size = {360, 34}, .value = 0, .segments = 10});
    auto& status = AddSignboard(above, "Status", -AxisY, {900, 240}).SetActive(false).Add<Label>();
    status._style = {.size = 62, .face = Typeface::Title, .bold = true};
    status._color = theme::Amber;
    status._shadow = theme::Night;
    station._statusTf = status;
}

// The component and its effects sit on the prop, so the blast comes from there and not from the
// middle of the bay. The fire is a child of the explosion's object and shares its place and its
// active state.
void AddCharge(MainObjectiveObject& station, Object& body) {
    auto& charge = body.Add<ExplosiveObjective>();
    charge._explosionFx = AddExplosion(body, 3, AxisY);
    AddFire(charge._explosionFx->Owner(), 1.4f, AxisY * 0.4f);
    charge._explosionSfx = AddSound(body, "Sounds/ExplosionBig", {.spatial = false});
    station._explosiveObjective = charge;
    station._explosionChargeTime = 3;
    station._beepBomb = AddSound(body, "Sounds/Beep");
    station._beepBomb->_loop = true;
}

void AddContact(Object& body) {
    Animator& animator =
        AddFigure(body.CreateChild("Contact", AxisY * 0.04f).SetLocalEulerAngles({0, 215, 0}), ContactLook());
    animator.AddClip("idle", StandingIdle);
    // Advancing by no time at all puts the figure into its idle pose at once, so that it is not
    // seen in its rest pose.
    animator.Advance(0);
}

}  // namespace

// The volume has to be added first, since the collider fetched right after it is the one it
// brings. It reaches 2.5 m to the side, and the prop at 2.6 m stands just outside.
MainObjectiveObject& AddStation(Object& object, StationLook look) {
    const Purpose& purpose = Purposes.at(int(look));
    const StationModel model = ModelOf(look);
    auto& station = AddVolume(object, {BayLength, 4, 5}, AxisY * 1.5f).Add<MainObjectiveObject>();
    station.mainObjective = purpose.kind;
    station._bc = object.Get<Collider>();
    station._targetIndicator = AddMarker(object, purpose.icon, Beside + AxisY * 4.6f);
    AddReadouts(station);

    Object& body = AddMesh(object.CreateChild("Body", Beside), model.body).Owner();
    Object& before = AddMesh(body.CreateChild("Before"), model.before).Owner();
    // A child of `before`, so the glow goes out together with it once the station has been
    // activated.
    before.CreateChild("Glow", {0, 1.6f, -0.5f}).Add<Halo>(ObjectiveCyan.WithAlpha(0.25f), 1.8f);
    MeshRenderer& bay = AddMesh(object.CreateChild("Bay"), StopBayMesh(BayLength));
    bay._castsShadow = false;
    // The body is in neither list and stays throughout; only its two variants change places, and
    // the bay's marking disappears.
    station._hideObjectsWhenActivated = {before, bay.Owner()};
    station._showObjectsWhenActivated = {AddMesh(body.CreateChild("After").SetActive(false), model.after).Owner()};

    if (look == StationLook::Charge) AddCharge(station, body);
    if (look == StationLook::Contact) AddContact(body);
    return station;
}

MainObjectiveObjectExtremJump& AddJumpRing(Object& object) {
    // Makes the volume 66 m high with its centre at 27, from 6 m below the ring to 60 m above, so
    // that a jump far over the ring still counts as passing it.
    constexpr float Under = 6, Over = 60;  // metres
    Object& ring = AddMesh(object.CreateChild("Ring"), JumpRingMesh()).Owner();
    // Turns the child alone; the volume and the marker are on `object` and stay still.
    ring.Add<RotationObject>()._rotation = {50, 0, 0};
    auto& jump =
        AddVolume(object, {1, Under + Over, 10}, AxisY * (Over - Under) / 2.f).Add<MainObjectiveObjectExtremJump>();
    jump._targetIndicator = AddMarker(object, "jump", Vec3(0));
    return jump;
}

void RegisterRadarTag() {
    RegisterTemplate("UI/TagOnRadar", [](Object& tag) {
        // The dark disc is 4 units wider than the target laid over it, which leaves a rim of 2
        // units that sets it off from the radar.
        Icon(tag, {.size = Vec2(20), .icon = "disc", .color = theme::Night});
        Icon(tag, {.size = Vec2(16), .icon = "target", .color = theme::Cyan});
    });
}

}  // namespace content
