/*
 * Starts short tweens on objects, graphics and canvas groups. Each first kills what is running on
 * its target, then writes the start value, and only then creates the tween, which is given just
 * the end value.
 */
#include "engine/ui/Motion.h"

namespace engine::tween {

Tween Pop(Object& object, Vec2 from, float seconds, Ease ease) {
    Kill(object);
    return Scale(object.SetLocalScale(Vec3(from, 1)), Vec3(1), seconds).SetEase(ease);
}

Tween Pop(Object& object, float from, float seconds, Ease ease) {
    return Pop(object, Vec2(from), seconds, ease);
}

Tween Slide(Object& object, Vec2 from, Vec2 to, float seconds) {
    Kill(object);
    return MoveLocal(object.SetLocalPosition(Vec3(from, 0)), Vec3(to, 0), seconds);
}

Tween Tint(Graphic& graphic, Color from, Color to, float seconds) {
    Kill(graphic);
    graphic._color = from;
    return Field(graphic, &Graphic::_color, to, seconds);
}

Tween Fade(Graphic& graphic, float from, float to, float seconds) {
    // Both colours are read before Tint kills a running tween, so a fade begun halfway through a
    // tint keeps the hue reached by then.
    return Tint(graphic, graphic._color.WithAlpha(from), graphic._color.WithAlpha(to), seconds);
}

Tween Fade(CanvasGroup& group, float from, float to, float seconds) {
    Kill(group);
    group._alpha = from;
    return Field(group, &CanvasGroup::_alpha, to, seconds);
}

}  // namespace engine::tween
