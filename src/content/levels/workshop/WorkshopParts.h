#pragma once

#include "content/levels/MissionRig.h"
#include "engine/scene/Object.h"

class MapEditor;
namespace engine {
class BezierTerrain;
class SplineRoad;
}  // namespace engine
namespace KQ {
class MapEditorV2;
class MapWaveTerrainCreator;
}  // namespace KQ
namespace KQ_MAPEDITOR {
class MapEditorBlockBuilder;
}

/// The parts of the level-design scene, which its board drives. Buttons keep a copy.
namespace content {

struct Workshop {
    engine::Ref<engine::Object> root;  ///< carries the tools
    MissionRig rig;
    engine::Ref<engine::Object> testPoint;  ///< where the board's respawn puts the bike
    engine::Ref<MapEditor> editor;
    engine::Ref<KQ_MAPEDITOR::MapEditorBlockBuilder> blocks;
    engine::Ref<KQ::MapEditorV2> spline;
    engine::Ref<engine::SplineRoad> road;
    engine::Ref<KQ::MapWaveTerrainCreator> terrain;
    engine::Ref<engine::BezierTerrain> land;
};

/// Ground blocks, walls and vertical paths with slots, and the shapes for the slots.
void AddBlockBuilder(Workshop& workshop);
/// A spline road that begins at `start` and the tool that extends it.
void AddSplineTrack(Workshop& workshop, engine::Vec3 start);
/// The terrain tool's points, and the land that stands on them at the depth `depth`.
void AddWaveTerrain(Workshop& workshop, float depth);
/// A button for each public operation of the tools, and for a ride from each tool's beginning.
void AddBoard(const Workshop& workshop);

/// Where a ride of each tool's work begins, once there is something to ride.
engine::Vec3 TrackBeginning(const Workshop& workshop);
engine::Vec3 BlocksBeginning(const Workshop& workshop);
engine::Vec3 SplineBeginning(const Workshop& workshop);
engine::Vec3 TerrainBeginning(const Workshop& workshop);

}  // namespace content
