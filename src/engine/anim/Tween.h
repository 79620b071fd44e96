#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/anim/Ease.h"
#include "engine/anim/TweenTrack.h"
#include "engine/scene/Object.h"

namespace engine {

enum class LoopType { Restart, Yoyo, Incremental };

/// A handle to a value changing over scaled time. The tween runs whether or not the handle is kept, and ends with its
/// target. Every operation on an unset or ended tween does nothing.
///
///     tween::Scale(button, Vec3(0.85f), 2).SetEase(Ease::InOutQuad).Loops(Tween::Forever, LoopType::Yoyo);
///     tween::Field(label, &Label::_color, White, 0.3f).OnComplete([this] { Hide(); });
class Tween {
public:
    struct State;
    static constexpr int Forever = -1;

    Tween() = default;
    /// Starts a tween. It reads its start value when it first advances, after any delay.
    Tween(Entity& target, std::unique_ptr<TweenTrack> track, float seconds);

    /// Out-quad unless set.
    Tween SetEase(Ease ease) const;
    Tween Delay(float seconds) const;
    /// With yoyo, the way there and the way back are a loop each.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    /// The given value is where it starts: the target jumps there now and runs back to its present value.
    Tween From() const;
    /// The given value is added to the start value. Call it before From.
    Tween Relative() const;
    /// Advances in the physics step, so that a kinematic body it moves carries what stands on it.
    Tween InPhysicsStep() const;
    /// Not called when the tween is killed, nor once the target is destroyed.
    Tween OnComplete(std::function<void()> action) const;
    /// It pauses at its end in place of ending, so that it can be wound back.
    Tween KeepAfterEnd() const;

    Tween Play() const;
    Tween Pause() const;
    /// Shows the state `seconds` after the start.
    Tween JumpTo(float seconds) const;
    /// Ends it where it is.
    void Kill() const;
    bool IsAlive() const;

private:
    Tween Edit(const std::function<void(State&)>& change) const;

    std::weak_ptr<State> _state;
};

/// A swing out and back that dies away.
struct Punch {
    int vibrato = 10;      ///< swings a second
    float elasticity = 1;  ///< 0..1: how far it swings to the opposite side
};

namespace tween {

/// Ends every tween of this object or component where it is.
void Kill(const Entity& target);
bool IsTweening(const Entity& target);

/// Any value with `+`, `-` and `* float`, or a rotation, through its accessors.
template <class T>
Tween To(Entity& target, std::type_identity_t<std::function<T()>> get, std::type_identity_t<std::function<void(T)>> set,
         T to, float seconds) {
    return {target, std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to), seconds};
}

/// A public field of a component: a colour, an alpha, a fill, a volume, a light's intensity.
template <class Target, class Owner, class T>
Tween Field(Target& target, T Owner::*field, std::type_identity_t<T> to, float seconds) {
    T* value = &(target.*field);
    return To<T>(
        target, [value] { return *value; }, [value](T next) { *value = next; }, to, seconds);
}

/// A number that is only handed to `step`.
Tween Float(Entity& target, float from, float to, float seconds, std::function<void(float)> step);
Tween Vector(Entity& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> step);

Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveLocal(Object& object, Vec3 to, float seconds);
/// One local coordinate, leaving the others free.
Tween MoveLocalX(Object& object, float to, float seconds);
Tween MoveLocalY(Object& object, float to, float seconds);
/// By the shortest way.
Tween Rotate(Object& object, Quat to, float seconds);
Tween RotateLocal(Object& object, Quat to, float seconds);
/// Turns about its own axes by any angles, whole turns included.
Tween Spin(Object& object, Vec3 degrees, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);

/// These belong to `body` and advance in the physics step.
Tween MoveBody(Component& body, Vec3 to, float seconds);
Tween RotateBody(Component& body, Quat to, float seconds);

/// Punches add to the value and take all of it back, even when several overlap or one is killed.
Tween PunchScale(Object& object, Vec3 amount, float seconds, Punch punch = {});
Tween PunchPosition(Object& object, Vec3 amount, float seconds, Punch punch = {});

}  // namespace tween
}  // namespace engine
