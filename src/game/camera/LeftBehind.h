#pragma once

#include "engine/geometry/Math.h"

namespace KQ {

/// Whether the camera has left a place behind: out of its sight, and some way back along the track. What lies there
/// may stop moving, or go, and nobody sees it.
bool IsLeftBehind(engine::Vec3 place);

}  // namespace KQ
