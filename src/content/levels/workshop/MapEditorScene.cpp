#include <fmt/format.h>

#include "content/levels/LanePhysics.h"
#include "content/levels/Level.h"
#include "content/levels/MapNode.h"
#include "content/levels/Volumes.h"
#include "content/levels/settings/Settings.h"
#include "content/levels/workshop/Workshop.h"
#include "content/levels/workshop/WorkshopParts.h"
#include "content/screens/kit/Kit.h"
#include "content/templates/track/TrackElements.h"
#include "engine/geometry/TrackSurfaces.h"
#include "engine/render/Environment.h"
#include "engine/render/Scenery.h"
#include "engine/scene/Find.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "game/core/Startup.h"
#include "game/core/Tags.h"
#include "game/run/FinishLines.h"
#include "game/run/GameControl.h"
#include "game/run/UiManager.h"
#include "game/tracktools/MapEditor.h"
#include "game/tracktools/MapEditorBlockBuilder.h"
#include "game/tracktools/MapEditorV2.h"
#include "game/tracktools/MapWaveTerrainCreator.h"

namespace content {
using namespace engine;
using namespace KQ;
using namespace KQ_MAPEDITOR;

namespace {

// Each tool has a place of its own. The block builder and the terrain start from the world's origin, so the generated
// track runs far below them, the spline climbs away above them, and the terrain lies at a depth of its own.
constexpr float TrackHeight = -400;
constexpr float GroundBelow = 150;  ///< metres from the generated track's start down to the land
constexpr float TerrainDepth = -20;
constexpr Vec3 SplineStart{-40, 16, 2};
constexpr Vec3 Nowhere{-3000, -3000, 0};

/// The weights of every chunk, in the order of MapEditor::WeightedFamilies: 100 in all.
constexpr std::array<int, 17> Weights{14, 10, 8, 12, 10, 8, 8, 8, 5, 5, 6, 1, 1, 1, 1, 1, 1};

void SetUpChunks(MapEditor& editor) {
    constexpr int Chunks = 5;
    editor._terrainLength = 400;  // with what the last element of each chunk adds, a tank of fuel rides it
    editor._chunks = Chunks;
    const std::array weights{&editor._straightLine, &editor._ramp,           &editor._doubleRamp,  &editor._bump,
                             &editor._hole,         &editor._decent,         &editor._climb,       &editor._u,
                             &editor._gap,          &editor._fall,           &editor._plateforme,  &editor._loop,
                             &editor._bascule,      &editor._equilibrumPath, &editor._fallingPath, &editor._wellPath,
                             &editor._doublePath};
    for (size_t i = 0; i < weights.size(); ++i) weights[i]->assign(Chunks, Weights[i]);
    editor._pathConfi1OnlyInChunk.assign(Chunks, false);
    editor._jumpChainOnlyInChunk = {false, false, false, true, false};
    // One of each special element, from the second chunk on.
    editor._loopExistInChunk = {0, 1, 0, 0, 0};
    editor._basculeExistInChunk = {0, 0, 1, 0, 0};
    editor._equilibrumPathExistInChunk = {0, 0, 0, 0, 1};
    editor._fallingPathExistInChunk = {0, 1, 0, 0, 0};
    editor._wellPathExistInChunk = {0, 0, 1, 0, 0};
    editor._doublePathExistInChunk = {0, 0, 0, 0, 1};
    editor._scrambleByChunks = {0, 1, 2, 2, 1};
    editor._softnessByChunks = {0, 1, 1, 2, 2};
    editor._minGapLength.assign(Chunks, 1.6f);
    editor._maxGapLength.assign(Chunks, 3.2f);
    editor._minFallLength.assign(Chunks, 0.8f);
    editor._maxFallLength.assign(Chunks, 2.4f);
}

/// The mission's start, on a short lane of the proving ground far below the other tools. Returns where the generated
/// track begins. From there the proving ground lies far below, so that the track stands high above the land however
/// far it descends.
Vec3 LayStart(Level& level, Object& root) {
    level.track.style = UsualLane("proving", "");
    level.track.Step(TrackHeight);
    const MapNode start = MapNode::Parse("mapEditor", R"({"start": 20})");
    Object& object = root.CreateChild("start", level.track.Cursor());
    MapVocabulary().pieces.at("start")(level, start, object);
    const Vec3 trackStart = level.track.Cursor();
    level.track.Step(-GroundBelow);
    level.track.LayFlat(1400);
    level.RunLinks();
    AddLanePhysics(level, root.CreateChild("Lane"));
    DressLevel(level, root.CreateChild("Setting"));
    for (const auto& link : level.withSun) link(*root.GetInChildren<Environment>(Include::Inactive)->_sun);
    return trackStart;
}

/// The finish waits out of reach until there is a track, and then stands on its closing straight.
FinalLine& AddFinish(const MissionRig& rig) {
    rig.finish->SetPosition(Nowhere);
    auto& line = AddGate(rig.finish->CreateChild("Line")).Add<FinalLine>();
    line._raceCameraDirector = rig.cameras;
    line._uiManager = rig.display;
    rig.control->_finalLine = line;
    return line;
}

/// Kills what falls off a tool's work, so that the crash screen can bring the bike back.
void AddFloor(Object& root, float height) {
    AddVolume(root.CreateChild("Floor", {1400, height, 0}), {3400, 20, 200}).SetTag(tags::KillZone);
}

}  // namespace

void BuildMapEditor() {
    EnsureGameStarted();
    Object& root = Object::Create("Level");
    Level level(BuildMissionRig(), root.Add<Scenery>(), "proving");
    const Vec3 trackStart = LayStart(level, root);
    const MissionRig& rig = level.rig;
    AddFinish(rig);
    AddFloor(root, TrackHeight - GroundBelow + 12);  // a wreck is caught before it reaches the land
    AddFloor(root, -160);
    const Ref<Object> testPoint = Object::Create("Test point", rig.start->Position());
    rig.display->_testCheckPoint = testPoint;

    // The chunked track, from the end of the start's lane.
    Object& tools = Object::Create("Tools");
    Object& start = tools.CreateChild("Track start", trackStart);
    auto& editor = tools.Add<MapEditor>();
    editor._startMapPoint = start;
    editor._mapEditorHolder = start.CreateChild("Track");
    editor._mapEditorElementsOriginal = tools.CreateChild("Track elements").SetActive(false);
    AddTrackElementTemplates(*editor._mapEditorElementsOriginal);
    SetUpChunks(editor);
    tools.Add<CheckProbabilities>();

    Workshop workshop{.root = tools, .rig = rig, .testPoint = testPoint, .editor = editor};
    AddBlockBuilder(workshop);
    AddSplineTrack(workshop, SplineStart);
    AddWaveTerrain(workshop, TerrainDepth);
    tools.Add<MapBuildElementFixer>();
    AddBoard(workshop);
}

void RegisterMapEditor() {
    Scenes().Register("mapEditor", BuildMapEditor);
}

}  // namespace content
