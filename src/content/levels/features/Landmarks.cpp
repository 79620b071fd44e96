// Props that a map places itself.
#include "content/levels/Level.h"
#include "content/models/props/Props.h"

namespace content {
using namespace engine;

namespace {

// Records a "prop" from the map as an entry in level.landmarks, at the feature's position and on
// the ground unless the map says "up".
void Landmark(Level& level, const MapNode& node, Object& object) {
    // The default variant is the number of landmarks recorded so far, so adding or moving a prop
    // changes the default of later ones.
    level.landmarks.push_back({.name = PropNames()[node.Choice("name", PropNames())],
                               .variant = node.Integer("variant", {0, 99}, static_cast<int>(level.landmarks.size())),
                               .position = object.Position(),
                               .isGrounded = !node.Has("up"),
                               .turn = node.Number("turn", {-360, 360}, 0),
                               .scale = node.Number("scale", {0.1f, 20}, 1)});
}

}  // namespace

void AddLandmarks(Vocabulary& words) {
    words.features["prop"] = Landmark;
}

}  // namespace content
