/*
 * Builds the ready-made tweens. Most wrap a getter and a setter of an object and hand them to To,
 * whose track reads the start value and blends towards the goal. Punches have their own track,
 * which adds changes to whatever the value is at the time. The target given to each tween decides
 * how long it lives.
 */
#include <algorithm>
#include <cmath>

#include "engine/anim/Tween.h"

namespace engine::tween {
namespace {

/// A value of the object's transform, on behalf of `target`.
template <class T>
Tween Property(Entity& target, Object& object, T (Object::*get)() const, Object& (Object::*set)(T), T to,
               float seconds) {
    // Both lambdas hold the object by reference, so the target must not outlive it. Callers pass
    // the object itself or one of its components.
    const auto read = [&object, get] { return (object.*get)(); };
    const auto write = [&object, set](T value) { (object.*set)(value); };
    return To<T>(target, read, write, to, seconds);
}

Tween MoveLocalAxis(Object& object, int axis, float to, float seconds) {
    const auto read = [&object, axis] { return object.LocalPosition()[axis]; };
    const auto write = [&object, axis](float value) {
        // The position is read afresh at each step, so tweens of x and y can run together without
        // undoing each other.
        Vec3 position = object.LocalPosition();
        position[axis] = value;
        object.SetLocalPosition(position);
    };
    return To<float>(object, read, write, to, seconds);
}

// Swings between turning points of shrinking strength, starting and ending at 0.
class PunchTrack final : public TweenTrack {
public:
    // With fewer than 2 swings each turning point would be 0 and nothing would move. A vibrato of
    // 10 over 0.35 seconds gives 3.
    PunchTrack(std::function<void(Vec3)> add, Vec3 amount, float seconds, Punch punch)
        : _add(std::move(add)),
          _amount(amount),
          _swings(std::max(2, static_cast<int>(punch.vibrato * seconds))),
          _elasticity(Clamp01(punch.elasticity)) {}

    void Apply(float t) override {
        // Each swing takes longer than the one before.
        const float swings = std::sqrt(Clamp01(t)) * _swings;
        // With 10 swings, t = 0.0225 gives 1.5, halfway between turning points 1 and 2. At t = 1
        // both points are 0, so the whole offset is taken back.
        const int swing = static_cast<int>(swings);
        Offset(glm::mix(TurningPoint(swing), TurningPoint(swing + 1), glm::smoothstep(0.f, 1.f, swings - swing)));
    }

    void Abandon() override { Offset(0); }

private:
    // With 10 swings and elasticity 1, the points run 0, 1, -0.9, 0.8 and so on, down to 0 at
    // index 10.
    float TurningPoint(int index) const {
        if (index <= 0 || index >= _swings) return 0;
        const float strength = 1 - static_cast<float>(index - 1) / _swings;
        return index % 2 == 1 ? strength : -strength * _elasticity;
    }

    // Adds only the difference from the last share, so that other changes to the value survive.
    // Going from share 1 to -0.9 adds -1.9 times the amount.
    void Offset(float share) {
        _add(_amount * (share - _share));
        _share = share;
    }

    std::function<void(Vec3)> _add;
    Vec3 _amount;
    int _swings;
    float _elasticity;
    float _share = 0;  ///< of the amount, added so far
};

Tween StartPunch(Object& object, std::function<void(Vec3)> add, Vec3 amount, float seconds, Punch punch) {
    auto track = std::make_unique<PunchTrack>(std::move(add), amount, seconds, punch);
    // The track shapes its own timing, which the default out-quad would distort.
    return Tween(object, std::move(track), seconds).SetEase(Ease::Linear);
}

}  // namespace

Tween Float(Entity& target, float from, float to, float seconds, std::function<void(float)> step) {
    // The start is this fixed number and isn't read from the target, which only ties the tween to
    // a lifetime.
    const auto start = [from] { return from; };
    return To<float>(target, start, std::move(step), to, seconds);
}

Tween Vector(Entity& target, Vec2 from, Vec2 to, float seconds, std::function<void(Vec2)> step) {
    const auto start = [from] { return from; };
    return To<Vec2>(target, start, std::move(step), to, seconds);
}

Tween Move(Object& object, Vec3 to, float seconds) {
    return Property(object, object, &Object::Position, &Object::SetPosition, to, seconds);
}

Tween MoveLocal(Object& object, Vec3 to, float seconds) {
    return Property(object, object, &Object::LocalPosition, &Object::SetLocalPosition, to, seconds);
}

Tween MoveLocalX(Object& object, float to, float seconds) {
    return MoveLocalAxis(object, 0, to, seconds);
}

Tween MoveLocalY(Object& object, float to, float seconds) {
    return MoveLocalAxis(object, 1, to, seconds);
}

Tween Rotate(Object& object, Quat to, float seconds) {
    // Quaternions are blended by slerp, which can't tell a full turn from none. Spin is there for
    // that.
    return Property(object, object, &Object::Rotation, &Object::SetRotation, to, seconds);
}

Tween RotateLocal(Object& object, Quat to, float seconds) {
    return Property(object, object, &Object::LocalRotation, &Object::SetLocalRotation, to, seconds);
}

Tween Spin(Object& object, Vec3 degrees, float seconds) {
    // The start rotation is taken at the call, not after a delay. Scaling the angles keeps whole
    // turns: 720 degrees at t = 0.25 is 180.
    const auto turn = [&object, degrees, start = object.LocalRotation()](float t) {
        object.SetLocalRotation(start * Euler(degrees * t));
    };
    return Float(object, 0, 1, seconds, turn);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
    return Property(object, object, &Object::LocalScale, &Object::SetLocalScale, to, seconds);
}

Tween MoveBody(Component& body, Vec3 to, float seconds) {
    // The tween belongs to the component, so it ends with the body even if the object lives on.
    return Property(body, body.Owner(), &Object::Position, &Object::SetPosition, to, seconds).InPhysicsStep();
}

Tween RotateBody(Component& body, Quat to, float seconds) {
    return Property(body, body.Owner(), &Object::Rotation, &Object::SetRotation, to, seconds).InPhysicsStep();
}

Tween PunchScale(Object& object, Vec3 amount, float seconds, Punch punch) {
    // Adds to the present scale, so overlapping punches each take back just their own share.
    const auto add = [&object](Vec3 change) { object.SetLocalScale(object.LocalScale() + change); };
    return StartPunch(object, add, amount, seconds, punch);
}

Tween PunchPosition(Object& object, Vec3 amount, float seconds, Punch punch) {
    const auto add = [&object](Vec3 change) { object.SetLocalPosition(object.LocalPosition() + change); };
    return StartPunch(object, add, amount, seconds, punch);
}

}  // namespace engine::tween
