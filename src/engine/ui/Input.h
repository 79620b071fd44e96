#pragma once

#include <vector>

#include "engine/geometry/Math.h"
#include "engine/ui/Key.h"

/// What the player does. Events are queued, and reach the controls at the start of the next frame.
/// Points are in canvas units from the screen's bottom left corner.
namespace engine::Input {

/// Tells one finger, the mouse or one key from all others that are down at the same time.
using PointerId = long;

void PointerDown(PointerId pointer, Vec2 point);
void PointerMove(PointerId pointer, Vec2 point);
void KeyDown(PointerId pointer, Key key);
/// Lifts a finger or a key.
void PointerUp(PointerId pointer);
/// Positive is away from the player.
void TurnWheel(Vec2 point, float notches);
/// Lets go of everything without clicking, as when the window loses focus.
void ReleaseAll();

/// A finger that came down on no widget, and so belongs to the scene behind.
struct Touch {
    Vec2 position{0};
    Vec2 delta{0};  ///< during this frame
};

std::vector<Touch> Touches();
/// Notches turned during this frame over no widget. Positive stands for spreading two fingers.
float Wheel();
/// True from a key press until the next finger or mouse press.
bool KeysInUse();

/// Whether the key is down, whatever button it presses.
bool IsHeld(Key key);

}  // namespace engine::Input
