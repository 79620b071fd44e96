#include "content/templates/Ragdoll.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Tags.h"

namespace content {
using namespace engine;
namespace {

constexpr ColliderOptions Clothing{.material = {.friction = 1}};

/// A bone of the trunk or of the right side.
struct Part {
    Bone bone;
    float mass;     ///< kg
    Vec3 from, to;  ///< of its capsule
    float radius;
    Vec3 lower, upper;  ///< degrees against its parent
    float friction;     ///< newton-metres in that joint
};

// Hands and feet move as one with forearms and shins.
// clang-format off
constexpr Part Parts[] = {
    {Bone::Hips,          14,   {-.06f, .03f, 0}, {.06f, .03f, 0},  .11f,  {},               {},            0},
    {Bone::Chest,         20,   {0, .13f, 0},     {0, .3f, 0},      .135f, {-20, -50, -20},  {45, 50, 20},  8},
    {Bone::Head,          5,    {0, .12f, .02f},  {0, .15f, 0},     .115f, {-55, -75, -30},  {45, 75, 30},  2},
    {Bone::RightUpperArm, 3,    {0, -.04f, 0},    {0, -.24f, 0},    .05f,  {-170, -75, -25}, {60, 75, 110}, 1.5f},
    {Bone::RightForearm,  2.5f, {0, -.04f, 0},    {0, -.33f, 0},    .045f, {-140, 0, 0},     {0, 0, 0},     1},
    {Bone::RightThigh,    8,    {0, -.08f, 0},    {0, -.37f, 0},    .072f, {-135, -40, -20}, {25, 40, 50},  4},
    {Bone::RightShin,     5,    {0, -.04f, 0},    {0, -.44f, .03f}, .062f, {0, 0, 0},        {140, 0, 0},   2},
};
// clang-format on

Part Mirrored(Part part) {
    part.bone = MirrorOf(part.bone);
    const Vec3 lower = part.lower, upper = part.upper;
    part.lower = {lower.x, -upper.y, -upper.z};
    part.upper = {upper.x, -lower.y, -lower.z};
    return part;
}

void AddPart(Skeleton& skeleton, const Part& part) {
    Object& bone = skeleton[part.bone].SetLayer(KQ::layers::Ragdoll);
    // More inertia than such thin shapes have keeps the joints steady and the limbs from spinning.
    bone.Add<Rigidbody>(BodyOptions{
        .mass = part.mass, .inertia = part.mass * 0.03f, .drag = 0.1f, .angularDrag = 1.5f, .isKinematic = true});
    bone.Add<CapsuleCollider>(part.from, part.to, part.radius, Clothing);
    if (part.bone == Bone::Hips) return;
    bone.Add<RagdollJoint>(RagdollJointOptions{.connected = skeleton[ParentOf(part.bone)].Get<Rigidbody>(),
                                               .lower = part.lower,
                                               .upper = part.upper,
                                               .friction = part.friction});
}

}  // namespace

void AddRagdoll(Skeleton& skeleton) {
    for (const Part& part : Parts) {
        AddPart(skeleton, part);
        if (MirrorOf(part.bone) != part.bone) AddPart(skeleton, Mirrored(part));
    }
}

}  // namespace content
