// Start, checkpoints, finish and signs.
#include "content/levels/Level.h"
#include "content/levels/Volumes.h"
#include "content/models/course/CourseModels.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Scenery.h"
#include "game/run/Checkpoints.h"
#include "game/run/FinishLines.h"
#include "game/run/GameControl.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

constexpr float Apron = 40;    ///< metres of lane behind the start line
constexpr float RunOut = 110;  ///< and past the finish line
// Lifts the start and respawn places 3 cm off the riding line.
constexpr Vec3 Clearance{0, 0.03f, 0};

/// The lane's edges at a place on its riding line.
Vec3 NearEdge(Vec3 place) {
    return place - AxisZ * Track::NearMargin;
}
// The width belongs to the stretch at this x, so the pieces below lay their lane before they ask
// for its far edge.
Vec3 FarEdge(const Level& level, Vec3 place) {
    return NearEdge(place) + AxisZ * level.track.StretchAt(place.x).style.width;
}

void AddLine(Level& level, Vec3 place, bool chequered) {
    const float width = level.track.StretchAt(place.x).style.width;
    level.scenery.Add({.mesh = LineMesh(width, chequered), .position = NearEdge(place), .castsShadow = false});
}

// The foot stands 0.2 m beyond the far edge, and the mesh is made as wide as the distance from
// there back to the near edge. The clearing covers 2 m on each side of the foot.
void AddGantry(Level& level, Vec3 place, bool chequered) {
    const Vec3 foot = FarEdge(level, place) + AxisZ * 0.2f;
    level.scenery.Add({.mesh = GantryMesh(foot.z - NearEdge(place).z, chequered), .position = foot});
    level.clearings.push_back({{foot.x - 2, foot.z - 2}, {foot.x + 2, foot.z + 2}});
    AddLine(level, place, chequered);
}

// The box is centred on `place`, so it reaches 40 m up, and its own friction is zero.
void AddEndWall(Level& level, Object& parent, Vec3 place) {
    level.scenery.Add({.mesh = TyreWallMesh(), .position = place});
    parent.CreateChild("End wall")
        .SetPosition(place)
        .Add<BoxCollider>(Vec3(0.8f, 80, 40), ColliderOptions{.material = {.friction = 0}});
}

// The cursor is read before the lane is laid, so `place` lies Apron metres into the new stretch.
// For a node of length 100, 140 m are laid, the start is at 40 m and the end wall at 8 m.
void Start(Level& level, const MapNode& node, Object& object) {
    const Vec3 place = level.track.Cursor() + AxisX * Apron;
    level.track.LayFlat(Apron + LengthOf(node));
    AddEndWall(level, object, place - AxisX * (Apron - 8));
    level.rig.start->SetPosition(place + Clearance);
    // Without a gantry there is no start line and no barrier gate either.
    if (!node.Flag("gantry", true)) return;

    AddGantry(level, place + AxisX * 3.f, false);
    Object& gate = level.rig.startBarriers->CreateChild("Gate", {1.4f, 0, 0});
    AddMesh(gate, StartGateMesh());
    gate.Add<BoxCollider>(Vec3(0.1f, 1.1f, 1.8f));
}

Object& AddLamp(Object& post, const char* name, Color color) {
    Object& lamp = post.CreateChild(name, CheckpointLampPlace);
    AddMesh(lamp, SignalLampMesh(color))._castsShadow = false;
    return lamp.Add<Halo>(color.WithAlpha(0.7f), 0.9f).Owner();
}

/// A level stretch of its own, since the bike respawns upright and at rest.
void Checkpoint(Level& level, const MapNode& node, Object& object) {
    // The minimum length is twice this, so there are at least 5 m of flat lane on both sides of
    // the post.
    constexpr float PostAt = 5;
    const Vec3 place = level.track.Cursor() + AxisX * PostAt;
    level.track.LayFlat(node.Number("checkpoint", {2 * PostAt, 500}));
    object.SetParent(level.rig.control->_checkpointRoot);
    AddLine(level, place, false);

    Object& post = object.CreateChild("Post").SetPosition(FarEdge(level, place) - AxisZ * 0.3f);
    AddMesh(post, CheckpointPostMesh());
    // Centred at the post and 1 m thick, so the bike sets it off between 4.5 and 5.5 m into the
    // piece.
    auto& checkpoint = AddVolume(object, {1, 400, 60}, AxisX * PostAt).Add<CheckpointBorne>();
    checkpoint._redLight = AddLamp(post, "Red", Rgb(0xff3a28));
    // Green starts switched off and red on. The checkpoint holds both lamps, so it can swap them.
    checkpoint._greenLight = AddLamp(post, "Green", Rgb(0x3dff7a)).SetActive(false);
    checkpoint._as = AddSound(post, "Sounds/Checkpoint", {.spatial = false});
    checkpoint._checkpointPosition = object.CreateChild("Respawn point").SetPosition(place + Clearance);
}

void AddFinishColumn(Object& line) {
    Object& column = line.CreateChild("Column", {0.3f, 0, 0});
    const Material light{
        .color = ObjectiveCyan.WithAlpha(0.5f), .shading = Shading::Unlit, .blend = Blend::Additive, .twoSided = true};
    AddMesh(column, LightColumnMesh(), {MakeMaterial(light)})._castsShadow = false;
    AddVolume(column, {2, 60, 8}).Add<FinalLineColoneFx>();
}

// Since 3 and 7 have no common factor, `i * 3 % 7` uses each of the seven slots once but out of
// order: 0, 3, 6, 2, 5, 1, 4. The second firework therefore stands at x = 22 + 9 * 3 = 49 and y =
// 8. Heights repeat after three and colours after five.
void AddFireworks(FinalLine& line) {
    constexpr std::array Colors{PickupGold, ObjectiveCyan, Rgb(0xff4a6a), Rgb(0x7dff6a), Rgb(0xc77dff)};
    for (int i = 0; i < 7; ++i) {
        const Vec3 place{22 + 9.f * (i * 3 % 7), 6.5f + 1.5f * (i % 3), 12};
        line._fireworks.emplace_back(AddFirework(line.Owner(), place, Colors[i % Colors.size()], 0.25f * i));
    }
    Object& bang = line.Owner().CreateChild("Bangs");
    line._fireworksAs = AddSound(bang, "Sounds/Fireworks", {.spatial = false});
}

// The line comes at the end of the node's own length, with RunOut metres of lane laid past it.
// With a length of 30, 140 m are laid, the line is at 30 m and the end wall at 120 m, which leaves
// 20 m of lane behind the wall.
void Finish(Level& level, const MapNode& node, Object& object) {
    const float approach = LengthOf(node);
    const Vec3 place = level.track.Cursor() + AxisX * approach;
    level.track.LayFlat(approach + RunOut);
    level.rig.finish->SetPosition(place);
    AddGantry(level, place, true);
    AddEndWall(level, object, place + AxisX * (RunOut - 20));
    // Clears the strip on the near side of the riding line, from 4 m before the finish to the end
    // of the run-out.
    level.clearings.push_back({{place.x - 4, place.z - 14}, {place.x + RunOut, place.z}});

    auto& line = AddGate(object.CreateChild("Line").SetPosition(place)).Add<FinalLine>();
    line._raceCameraDirector = level.rig.cameras;
    line._uiManager = level.rig.display;
    // The line, the director, the display and the control are joined by hand here; the column and
    // fireworks are then hung under the line's own object.
    level.rig.control->_finalLine = line;
    AddFinishColumn(line.Owner());
    AddFireworks(line);

    // The controls are gone by now, so the run-out does the braking.
    auto& gravel = AddGate(line.Owner().CreateChild("Run-out", {6, 0, 0})).Add<BoxesSlowDownBike>();
    // This trigger is a gate 1 m long that starts 6 m past the line, so the slowing begins only
    // after the finish gate has been crossed.
    gravel._hardDrag = 4;
    gravel._timeToNormal = 8;
}

// The index of the chosen name is cast straight to Sign, so SignNames must keep the order of that
// enum.
void Signpost(Level& level, const MapNode& node, Object& object) {
    const auto sign = static_cast<Sign>(node.Choice("shows", SignNames));
    level.scenery.Add({.mesh = SignMesh(sign),
                       .position = FarEdge(level, object.Position()) - AxisZ * 0.3f,
                       .rotation = Euler(0, 35, 0)});
}

}  // namespace

// Pieces lay track from the cursor on, whereas a feature such as the sign is placed on track
// without laying any.
void AddCourseMarks(Vocabulary& words) {
    words.pieces.insert({{"start", Start}, {"checkpoint", Checkpoint}, {"finish", Finish}});
    words.features["sign"] = Signpost;
}

}  // namespace content
