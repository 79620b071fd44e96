#pragma once

#include "engine/anim/Skeleton.h"

namespace content {

/// Gives a figure's bones kinematic bodies, colliders on the ragdoll layer, and joints with a human's limits.
/// The figure must still be at rest when it wakes, since the limits count from that pose.
void AddRagdoll(engine::Skeleton& skeleton);

}  // namespace content
