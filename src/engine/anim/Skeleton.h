#pragma once

#include <array>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Parents come before their children, and the three bones of a limb follow one another.
enum class Bone {
    Hips,
    Chest,
    Head,
    LeftUpperArm,
    LeftForearm,
    LeftHand,
    RightUpperArm,
    RightForearm,
    RightHand,
    LeftThigh,
    LeftShin,
    LeftFoot,
    RightThigh,
    RightShin,
    RightFoot,
};

inline constexpr int BoneCount = 15;

/// One value for each bone.
template <class T>
struct PerBone {
    std::array<T, BoneCount> values{};

    T& operator[](Bone bone) { return values[static_cast<size_t>(bone)]; }
    const T& operator[](Bone bone) const { return values[static_cast<size_t>(bone)]; }
};

inline constexpr std::array<Bone, BoneCount> AllBones = [] {
    std::array<Bone, BoneCount> bones{};
    for (int i = 0; i < BoneCount; ++i) bones[i] = static_cast<Bone>(i);
    return bones;
}();

/// The hips are their own parent.
Bone ParentOf(Bone bone);
/// The same bone on the other side; one of the trunk is its own.
Bone MirrorOf(Bone bone);

/// How a skeleton departs from its rest, in which it stands straight, faces +z and lets its arms hang.
/// About x, negative angles swing a limb forwards, and positive ones bend a knee or bow the chest and head.
/// About z, positive angles swing a limb towards +x, the figure's right.
struct Posture {
    Vec3 hipsOffset{0};
    PerBone<Vec3> angles;  ///< Euler angles against the parent bone

    Vec3& operator[](Bone bone) { return angles[bone]; }
    /// Sets a bone of a limb, and its mirror image on the other side.
    void SetBoth(Bone bone, Vec3 degrees);
};

Posture Lerp(const Posture& from, const Posture& to, float t);

/// The bones of a human figure, each an object at its joint.
class Skeleton : public Component {
public:
    Object& operator[](Bone bone) const { return *_bones[bone]; }

    /// Creates the bones below this object. `joints` says where they are at rest, in this object's space; those of a
    /// limb lie straight below one another.
    void CreateBones(const PerBone<Vec3>& joints);
    void Assume(const Posture& posture);

private:
    PerBone<Ref<Object>> _bones;
    Vec3 _restingHips{0};
};

}  // namespace engine
