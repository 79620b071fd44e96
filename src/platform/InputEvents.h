#pragma once

#include "engine/geometry/Math.h"

union SDL_Event;

namespace platform {

/// Passes touches, the mouse, keys and the loss of focus on to engine::Input; other events are ignored.
/// `windowSize` is in the units of mouse events, which on a high-density display are not pixels.
void ForwardInput(const SDL_Event& event, engine::Vec2 windowSize);

}  // namespace platform
