#pragma once

#include "content/levels/Level.h"

namespace content {

/// Makes a level's track solid, its pits deadly, and gives it the zones of its grounds and camera framings.
void AddLanePhysics(const Level& level, engine::Object& root);

}  // namespace content
