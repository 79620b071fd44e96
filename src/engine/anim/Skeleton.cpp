/*
 * Builds the tree of bone objects and poses it from a Posture. The arithmetic in ParentOf and
 * MirrorOf, the Names table and the creation of parents first all rest on the order of the Bone
 * enumerators. CreateBones must run before Assume, which uses the bones it stored.
 */
#include "engine/anim/Skeleton.h"

#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr PerBone<const char*> Names{{"Hips", "Chest", "Head", "LeftUpperArm", "LeftForearm", "LeftHand",
                                      "RightUpperArm", "RightForearm", "RightHand", "LeftThigh", "LeftShin", "LeftFoot",
                                      "RightThigh", "RightShin", "RightFoot"}};
constexpr int BonesPerLimb = 3;

}  // namespace

Bone ParentOf(Bone bone) {
    switch (bone) {
        case Bone::Hips:
        case Bone::LeftThigh:
        case Bone::RightThigh: return Bone::Hips;
        case Bone::LeftUpperArm:
        case Bone::RightUpperArm: return Bone::Chest;
        // The rest directly follow their parents: LeftForearm, 4, gives LeftUpperArm, 3.
        default: return static_cast<Bone>(static_cast<int>(bone) - 1);
    }
}

Bone MirrorOf(Bone bone) {
    if (bone <= Bone::Head) return bone;
    const int limb = static_cast<int>(bone) / BonesPerLimb;  // the left ones are odd
    // LeftShin is 10, in limb 3, so it goes to 13, RightShin; RightHand, 8, in limb 2, goes back
    // to 5.
    return static_cast<Bone>(static_cast<int>(bone) + (limb % 2 ? BonesPerLimb : -BonesPerLimb));
}

void Posture::SetBoth(Bone bone, Vec3 degrees) {
    angles[bone] = degrees;
    // A mirror image keeps turns about x and reverses those about y and z.
    angles[MirrorOf(bone)] = degrees * Vec3(1, -1, -1);
}

Posture Lerp(const Posture& from, const Posture& to, float t) {
    Posture blend{Lerp(from.hipsOffset, to.hipsOffset, t)};
    for (const Bone bone : AllBones) blend[bone] = Lerp(from.angles[bone], to.angles[bone], t);
    return blend;
}

void Skeleton::CreateBones(const PerBone<Vec3>& joints) {
    _restingHips = joints[Bone::Hips];
    for (const Bone bone : AllBones) {
        const Bone parent = ParentOf(bone);
        _bones[bone] = bone == parent ? Owner().CreateChild(Names[bone], joints[bone])
                                      : _bones[parent]->CreateChild(Names[bone], joints[bone] - joints[parent]);
    }
}

void Skeleton::Assume(const Posture& posture) {
    std::array<std::pair<Object*, Pose>, BoneCount> poses;
    for (const Bone bone : AllBones) {
        // Only the hips are moved; the other bones keep their present offset from their parent.
        const Vec3 position = bone == Bone::Hips ? _restingHips + posture.hipsOffset : _bones[bone]->LocalPosition();
        poses[static_cast<size_t>(bone)] = {&*_bones[bone], {position, Euler(posture.angles[bone])}};
    }
    _bones[Bone::Hips]->SetLocalPoses(poses);
}

}  // namespace engine
