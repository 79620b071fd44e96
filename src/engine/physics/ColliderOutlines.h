#pragma once

namespace engine {

/// Draws the edges of the colliders near the camera over the scene, for debugging.
void ShowColliderOutlines(bool show);

}  // namespace engine
