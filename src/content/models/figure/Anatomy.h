#pragma once

#include <vector>

#include "engine/anim/Skeleton.h"

/// The measures of a human figure at rest: 1.79 m tall, on the origin, facing +z, its right side towards +x.
namespace content {

enum class Gender { Female, Male };

/// Heights above the ground, in metres.
namespace heights {

inline constexpr float Ankle = 0.09f;
inline constexpr float Knee = 0.5f;
inline constexpr float Hip = 0.92f;
inline constexpr float Waist = 1.05f;
inline constexpr float Wrist = 0.88f;
inline constexpr float Elbow = 1.14f;
inline constexpr float Shoulder = 1.42f;
inline constexpr float Neck = 1.54f;
inline constexpr float Eyes = 1.675f;

}  // namespace heights

/// A level cut through a part of the body.
struct Slice {
    float y = 0;
    float width = 0;
    float depth = 0;
    float forward = 0;  ///< how far its centre is ahead of the bone
};

engine::PerBone<engine::Vec3> JointsOf(Gender gender);

/// The shape round a bone of the trunk or of a right limb, from the bottom up. Hands and feet have none.
const std::vector<Slice>& ProfileOf(engine::Bone bone, Gender gender);
Slice SliceAt(const std::vector<Slice>& profile, float y);

}  // namespace content
