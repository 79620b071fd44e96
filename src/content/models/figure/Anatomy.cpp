/*
 * Holds the measured shape of the resting body and answers where its joints lie and how wide, deep
 * and far forward a part is at a given height. The profiles are tables of slices at heights above
 * the ground, not relative to a joint, and they must rise in y because SliceAt searches them by
 * height. The woman's tables start as a copy of the man's, so a change to a male limb reaches her
 * too.
 */
#include "content/models/figure/Anatomy.h"

#include <algorithm>

namespace content {
using namespace engine;
namespace {

using Profiles = PerBone<std::vector<Slice>>;

// Limbs end in half balls round their joints, so that no gap opens when they bend.
// clang-format off
Profiles MaleProfiles() {
    Profiles p;
    // The hips run up to 1.11 and the chest starts at 0.99, so the two overlap round the waist
    // joint at 1.05 and the trunk stays closed when it bends.
    p[Bone::Hips] = {{.825f, .08f, .08f}, {.865f, .25f, .17f, -.018f}, {.94f, .33f, .215f, -.014f}, {1.05f, .295f, .205f},
                     {1.11f, .22f, .15f}};
    p[Bone::Chest] = {{.99f, .275f, .19f}, {1.05f, .3f, .21f}, {1.15f, .31f, .215f, .004f}, {1.29f, .36f, .25f, .012f},
                      {1.4f, .385f, .225f, .002f}, {1.468f, .375f, .17f, -.008f}, {1.53f, .135f, .12f, -.012f}};
    p[Bone::Head] = {{1.555f, .06f, .06f, .062f}, {1.58f, .125f, .15f, .03f}, {1.63f, .16f, .2f, .012f},
                     {1.69f, .172f, .214f, .006f}, {1.74f, .15f, .188f, .002f}, {1.78f, .08f, .1f}};
    p[Bone::RightUpperArm] = {{1.095f, .03f, .03f}, {1.112f, .07f, .074f}, {1.14f, .086f, .092f}, {1.26f, .1f, .114f},
                              {1.385f, .118f, .13f}, {1.435f, .1f, .116f}, {1.462f, .04f, .05f}};
    p[Bone::RightForearm] = {{.87f, .052f, .06f}, {.93f, .06f, .066f}, {1.07f, .09f, .094f}, {1.14f, .084f, .09f},
                             {1.175f, .04f, .045f}};
    p[Bone::RightThigh] = {{.44f, .04f, .04f}, {.46f, .092f, .096f}, {.5f, .118f, .126f}, {.62f, .14f, .152f},
                           {.8f, .172f, .19f}, {.92f, .165f, .19f, -.005f}, {.99f, .08f, .11f, -.005f}};
    p[Bone::RightShin] = {{.07f, .076f, .086f}, {.16f, .08f, .09f}, {.36f, .116f, .132f, -.01f}, {.5f, .115f, .122f},
                          {.545f, .06f, .065f}};
    return p;
}

Profiles FemaleProfiles() {
    Profiles p = MaleProfiles();
    // Heights and forward offsets stay as they are, so the slimmer limbs still fit the joints,
    // whose heights are the same for both genders.
    const auto slim = [&p](Bone bone, float factor) {
        for (Slice& slice : p[bone]) slice = {slice.y, slice.width * factor, slice.depth * factor, slice.forward};
    };
    slim(Bone::RightUpperArm, .8f);
    slim(Bone::RightForearm, .82f);
    slim(Bone::RightThigh, .95f);
    slim(Bone::RightShin, .92f);
    p[Bone::Hips] = {{.825f, .08f, .08f}, {.865f, .26f, .17f, -.024f}, {.94f, .335f, .216f, -.022f}, {1.05f, .255f, .175f},
                     {1.11f, .18f, .13f}};
    p[Bone::Chest] = {{.99f, .25f, .165f}, {1.05f, .258f, .178f}, {1.14f, .228f, .162f, .004f}, {1.23f, .262f, .19f, .012f},
                      {1.3f, .295f, .245f, .032f}, {1.4f, .315f, .185f, .004f}, {1.464f, .31f, .138f, -.008f},
                      {1.522f, .11f, .1f, -.012f}};
    p[Bone::Head] = {{1.563f, .035f, .04f, .066f}, {1.586f, .102f, .135f, .032f}, {1.632f, .15f, .196f, .012f},
                     {1.69f, .166f, .212f, .006f}, {1.74f, .148f, .186f, .002f}, {1.78f, .08f, .1f}};
    return p;
}
// clang-format on

}  // namespace

PerBone<Vec3> JointsOf(Gender gender) {
    using namespace heights;
    const float arm = gender == Gender::Male ? 0.19f : 0.158f;
    const float leg = 0.09f;
    // The entries are assigned by position, so they have to follow the order of the bones in
    // PerBone.
    return {{Vec3(0, Hip, 0), Vec3(0, Waist, 0), Vec3(0, Neck, 0),                 // trunk
             Vec3(-arm, Shoulder, 0), Vec3(-arm, Elbow, 0), Vec3(-arm, Wrist, 0),  // left arm
             Vec3(arm, Shoulder, 0), Vec3(arm, Elbow, 0), Vec3(arm, Wrist, 0),     // right arm
             Vec3(-leg, Hip, 0), Vec3(-leg, Knee, 0), Vec3(-leg, Ankle, 0),        // left leg
             Vec3(leg, Hip, 0), Vec3(leg, Knee, 0), Vec3(leg, Ankle, 0)}};         // right leg
}

const std::vector<Slice>& ProfileOf(Bone bone, Gender gender) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const Profiles male = MaleProfiles();
    static const Profiles female = FemaleProfiles();
    return (gender == Gender::Male ? male : female)[bone];
}

Slice SliceAt(const std::vector<Slice>& profile, float y) {
    // Leaving the first and last slices out of the search ensures a neighbour on both sides,
    // provided the profile has at least two slices. For male hips at y = 1.0 it finds 1.05, with
    // 0.94 below; t is 0.06 / 0.11 = 0.55 and the width 0.33 - 0.55 * 0.035 = 0.311.
    const auto above = std::ranges::lower_bound(profile.begin() + 1, profile.end() - 1, y, {}, &Slice::y);
    const Slice &low = above[-1], &high = *above;
    const float t = InverseLerp(low.y, high.y, y);
    return {y, Lerp(low.width, high.width, t), Lerp(low.depth, high.depth, t), Lerp(low.forward, high.forward, t)};
}

}  // namespace content
