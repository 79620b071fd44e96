#pragma once

#include "engine/geometry/Math.h"

namespace engine {
class Rigidbody;
}

namespace KQ {

/// Whether the camera has left a place behind: out of its sight, and some way back along the track. What lies there
/// may stop moving, or go, and nobody sees it.
bool IsLeftBehind(engine::Vec3 place);
/// Whether a body that all but lies still has been left behind, so that it may stop for good. A piece that tumbles on
/// the ground's triangles is among the dearest things in a step.
bool MayStopUnseen(const engine::Rigidbody& body);

}  // namespace KQ
