/*
 * Works out where a feature stands relative to the riding line, then moves it there with a visible
 * stand, solid ground and a clearing in the scenery.
 */
#include "content/levels/features/EnemyPlaces.h"

#include "content/levels/Volumes.h"
#include "content/models/enemies/Installations.h"
#include "engine/render/Scenery.h"

namespace content {
using namespace engine;

Vec3 OffsetOf(const MapNode& node, Vec3 usual) {
    return {0, node.Number("up", {-100, 200}, usual.y), node.Number("depth", {-50, 400}, usual.z)};
}

void PutOnStand(Level& level, Object& object, Vec3 offset) {
    constexpr float Approach = 20;  // metres of track from which it is to be in plain view
    const Vec3 line = level.track.PointAt(object.Position().x);
    const Vec3 place = line + offset;
    object.SetPosition(place);
    level.scenery.Add({.mesh = StandMesh(), .position = place});
    // The box is 0.4 high and centred 0.2 down, so its top is level with the object's place.
    AddGround(object.CreateChild("Stand"), {StandWidth, 0.4f, StandWidth}, -AxisY * 0.2f);
    level.clearings.push_back({{place.x - Approach, line.z}, {place.x + StandWidth, place.z + StandWidth}});
}

}  // namespace content
