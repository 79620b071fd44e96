/*
 * Turns bones to reach or face a point. SolveTwoBone folds a limb by the angles of the triangle
 * between its root, joint and goal, while TurnTowards clamps a bearing taken in the parent's
 * space. Both blend from the present rotation by weight.
 */
#include "engine/anim/InverseKinematics.h"

#include "engine/scene/Object.h"

namespace engine {

float AngleBetweenSides(float a, float b, float opposite) {
    const float cosine = (a * a + b * b - opposite * opposite) / std::max(2 * a * b, 1e-9f);
    // The clamp keeps acos defined when the sides cannot meet: a goal too far away gives 180 at
    // the joint, hence no fold.
    return glm::degrees(std::acos(glm::clamp(cosine, -1.f, 1.f)));
}

void SolveTwoBone(const TwoBoneChain& chain, Vec3 goal, Vec3 pole, float weight) {
    const Vec3 root = chain.upper.Position();
    const float upperLength = glm::distance(root, chain.lower.Position());
    const float lowerLength = glm::distance(chain.lower.Position(), chain.tip.Position());
    const float distance = std::max(glm::distance(root, goal), 1e-4f);

    // The limb held straight at the goal with its joint facing the pole, and then folded about the hinge.
    const float fold = chain.jointLeads ? 1 : -1;
    // LookRotation aims +z at the goal; the quarter turn brings the bones' -y there instead.
    const Quat straight = LookRotation(goal - root, pole * fold) * Euler(-90, 0, 0);
    const Quat upper = straight * Euler(-fold * AngleBetweenSides(upperLength, distance, lowerLength), 0, 0);
    const Quat lower = Euler(fold * (180 - AngleBetweenSides(upperLength, lowerLength, distance)), 0, 0);

    chain.upper.SetRotation(Lerp(chain.upper.Rotation(), upper, weight));
    chain.lower.SetLocalRotation(Lerp(chain.lower.LocalRotation(), lower, weight));
}

Vec2 Bearing(Vec3 direction) {
    constexpr float Seam = 150;
    const float yaw = glm::degrees(std::atan2(direction.x, direction.z));
    // Yaw runs from -210 to 150: 170 becomes -190, which a limit of 75 then clamps to -75.
    return {glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z))), yaw > Seam ? yaw - 360 : yaw};
}

void TurnTowards(Object& object, Vec3 point, Vec2 limits, float weight) {
    const Quat parent = object.Rotation() * glm::conjugate(object.LocalRotation());
    const Vec3 wanted = glm::conjugate(parent) * (point - object.Position());
    const Vec2 angles = glm::clamp(Bearing(wanted), -limits, limits);
    object.SetLocalRotation(Lerp(object.LocalRotation(), Euler(angles.x, angles.y, 0), weight));
}

}  // namespace engine
