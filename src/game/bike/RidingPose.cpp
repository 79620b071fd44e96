#include "game/bike/RidingPose.h"

#include "engine/anim/Animator.h"
#include "engine/anim/InverseKinematics.h"
#include "engine/scene/Object.h"

namespace KQ {
using namespace engine;
namespace {

constexpr float Left = -1;
constexpr float Right = 1;
constexpr float DeepestBow = 78;  ///< degrees from upright

void Reach(IkGoal& goal, Vec3 hold, Quat rotation, Vec3 holdToJoint) {
    goal.weight = 1;
    goal.position = hold + rotation * holdToJoint;
    goal.rotation = rotation;
}

/// Knuckles up and thumb inwards.
Quat GripRotation(float side) {
    return LookRotation({-side, 0, 0.2f}, {0, 0.45f, -0.9f});
}

/// Toes a little down and out.
Quat PegRotation(float side) {
    return Euler(8, 9 * side, 0);
}

void BowToGrips(const Animator& animator, float armStretch) {
    const Object& figure = animator.Owner();
    const Skeleton& skeleton = *figure.Get<Skeleton>();
    Object& hips = skeleton[Bone::Hips];
    const auto fromHips = [&](Vec3 point) { return glm::conjugate(figure.Rotation()) * (point - hips.Position()); };
    const auto at = [&](Bone bone) { return fromHips(skeleton[bone].Position()); };
    const Vec3 shoulder = at(Bone::RightUpperArm);
    const Vec3 wrist = fromHips(animator._rightHand.position);
    const float arm =
        glm::distance(shoulder, at(Bone::RightForearm)) + glm::distance(at(Bone::RightForearm), at(Bone::RightHand));

    // Seen from the side, hips, shoulder and wrist make a triangle whose sides are all known.
    const float reach = arm * armStretch, outwards = wrist.x - shoulder.x;
    const float reachFromSide = std::sqrt(std::max(reach * reach - outwards * outwards, 0.f));
    const auto tiltOf = [](Vec3 point) { return glm::degrees(std::atan2(point.z, point.y)); };
    const auto lengthOf = [](Vec3 point) { return std::hypot(point.y, point.z); };
    const float tilt = tiltOf(wrist) - AngleBetweenSides(lengthOf(shoulder), lengthOf(wrist), reachFromSide);

    const float bow = glm::clamp(tilt, 0.f, DeepestBow) - tiltOf(shoulder);
    hips.Rotate({bow, 0, 0});
    skeleton[Bone::Head].Rotate({-0.75f * bow, 0, 0});  // eyes on the road
}

}  // namespace

void HoldOn(Animator& animator, const Holds& holds, float armStretch) {
    const Quat facing = animator.Owner().Rotation();
    Reach(animator._leftHand, holds.leftGrip, facing * GripRotation(Left), FistToWrist);
    Reach(animator._rightHand, holds.rightGrip, facing * GripRotation(Right), FistToWrist);
    Reach(animator._leftFoot, holds.leftPeg, facing * PegRotation(Left), InstepToAnkle);
    Reach(animator._rightFoot, holds.rightPeg, facing * PegRotation(Right), InstepToAnkle);
    BowToGrips(animator, armStretch);
}

void TurnShoulders(Animator& animator, Vec3 target, float weight) {
    constexpr float Share = 0.28f;  // of the target's bearing; the neck and the arm do the rest
    const Object& figure = animator.Owner();
    Object& chest = (*figure.Get<Skeleton>())[Bone::Chest];
    const float yaw = Bearing(glm::conjugate(figure.Rotation()) * (target - chest.Position())).y;
    // A turn to the right would pull the right hand off its grip.
    chest.Rotate({0, std::min(yaw, 0.f) * Share * weight, 0});
}

void AimLeftHand(Animator& animator, Vec3 hand, Vec3 target) {
    const Object& figure = animator.Owner();
    const Vec3 shoulder = (*figure.Get<Skeleton>())[Bone::LeftUpperArm].Position();
    animator._leftHand.position = hand;
    animator._leftHand.rotation = LookRotation(target - shoulder, figure.Up()) * Euler(-90, 0, 0);
}

}  // namespace KQ
