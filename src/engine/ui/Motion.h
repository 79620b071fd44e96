#pragma once

#include "engine/anim/Tween.h"
#include "engine/ui/Widget.h"

/// The usual moves of a widget. Each jumps to its start at once, so that it can be played again at any moment.
namespace engine::tween {

/// Scales from `from` to 1, in place of whatever the object was doing.
Tween Pop(Object& object, Vec2 from, float seconds, Ease ease = Ease::OutBack);
Tween Pop(Object& object, float from, float seconds, Ease ease = Ease::OutBack);
/// Moves between two local positions, in place of whatever the object was doing.
Tween Slide(Object& object, Vec2 from, Vec2 to, float seconds);
/// These three take the place of whatever the widget was doing.
Tween Tint(Graphic& graphic, Color from, Color to, float seconds);
Tween Fade(Graphic& graphic, float from, float to, float seconds);
Tween Fade(CanvasGroup& group, float from, float to, float seconds);

}  // namespace engine::tween
