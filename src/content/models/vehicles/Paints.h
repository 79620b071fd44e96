#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"

namespace content {

/// A material for each slot of a vehicle's meshes, in its first paint. The first call registers, under "Bikes/Paints/",
/// every material that the catalogue's paint table names: the catalogue is not yet there when content is registered.
std::vector<engine::MaterialPtr> FirstPaint(const std::string& bikeId);

}  // namespace content
