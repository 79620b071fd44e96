#pragma once

#include "engine/geometry/Math.h"
#include "engine/scene/DelayedCalls.h"

namespace engine {
class Component;
class Rigidbody;
}  // namespace engine

namespace KQ {

/// Whether the camera has left a place behind: out of its sight, and some way back along the track. What lies there
/// may stop moving, or go, and nobody sees it.
bool IsLeftBehind(engine::Vec3 place);

/// The name of `watcher`'s calls by which StopOnceUnseen watches; cancelling them ends the watch.
inline constexpr engine::CallName StopOnceUnseenCall{"StopOnceUnseen"};
/// Makes `body` kinematic, for good, as soon as it all but lies still where the camera has left it behind: a body that
/// tumbles or rests on the ground's triangles is among the dearest things in a step. `watcher` looks twice a second.
void StopOnceUnseen(engine::Component& watcher, engine::Rigidbody& body);

}  // namespace KQ
