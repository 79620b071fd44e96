#pragma once

#include "content/models/traps/ObstacleModels.h"
#include "engine/scene/Object.h"

namespace KQ {
class BrokenElementsMaster;
}

/// What the bike rides through. Until then each is one mesh and one volume.
namespace content {

KQ::BrokenElementsMaster& AddBreakable(engine::Object& object, Breakable look);
void AddBarrel(engine::Object& object);

}  // namespace content
