#pragma once

#include "engine/geometry/Math.h"

namespace engine {
class Animator;
}

/// How a seated figure fits itself to a vehicle of any shape. Call these from its animator's `_onIk`.
namespace KQ {

inline constexpr engine::Vec3 FistToWrist{0, 0.078f, 0};
inline constexpr engine::Vec3 InstepToAnkle{0, 0.09f, -0.05f};
inline constexpr float RelaxedArms = 0.8f;

/// Places in the world.
struct Holds {
    engine::Vec3 leftGrip;
    engine::Vec3 rightGrip;
    engine::Vec3 leftPeg;
    engine::Vec3 rightPeg;
};

/// Sets the goals of hands and feet, and bows the trunk until the arms span the share `armStretch` of their length.
void HoldOn(engine::Animator& animator, const Holds& holds, float armStretch = RelaxedArms);

/// Turns the shoulders part of the way towards a target of the left hand.
void TurnShoulders(engine::Animator& animator, engine::Vec3 target, float weight);
/// Takes the left hand off its grip to `hand`, and points it at `target`, thumb up.
void AimLeftHand(engine::Animator& animator, engine::Vec3 hand, engine::Vec3 target);

}  // namespace KQ
