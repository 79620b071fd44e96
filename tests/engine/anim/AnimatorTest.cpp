/*
 * Poses a simple skeleton through the animator and compares bone positions and directions with
 * values worked out by hand. Each test sets goals, weights, constraints or booleans, lets frames
 * pass, then reads the bones, since the pose only changes when the world ticks. The figure is
 * moved and turned, so confusing local with world space would give wrong answers.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/MultiPositionConstraint.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::IsNear;

class AnimatorTest : public test::WorldTest {
protected:
    AnimatorTest() {
        // Every bone is half a metre below its parent.
        PerBone<Vec3> joints;
        // Builds on the parent's joint, so AllBones must list a parent before its children.
        for (const Bone bone : AllBones) joints[bone] = joints[ParentOf(bone)] - AxisY / 2.f;
        skeleton.CreateBones(joints);
        figure.SetEulerAngles({0, 90, 20});
    }

    Vec3 At(Bone bone) const { return skeleton[bone].Position(); }

    // Declared ahead of the skeleton and the animator because both are added to it as the members
    // are initialised in order.
    Object& figure = Object::Create("Figure", {5, 3, 1});
    Skeleton& skeleton = figure.Add<Skeleton>();
    Animator& animator = figure.Add<Animator>();
};

TEST_F(AnimatorTest, LimbsReachTheirGoalsOrPointAtThemAndBendTowardsThePole) {
    const Vec3 shoulder = At(Bone::LeftUpperArm), hip = At(Bone::RightThigh);
    for (const Vec3 reach : {Vec3(0.6f, 0, 0), Vec3(0.1f, -0.3f, 0.5f), Vec3(0, 0.1f, 0), Vec3(-3, 0, 4), Vec3(0)}) {
        animator._leftHand.position = shoulder + reach;
        animator._rightFoot.position = hip + reach;
        animator._leftHand.weight = animator._rightFoot.weight = 1;
        Tick();
        // Upper and lower limb are 0.5 each, so the reach is 1. The goal (-3, 0, 4) is 5 away and
        // shrinks to (-0.6, 0, 0.8); nearer goals are divided by 1, which also keeps the zero
        // reach valid.
        const Vec3 expected = reach / std::max(glm::length(reach), 1.f);
        EXPECT_THAT(At(Bone::LeftHand), IsNear(shoulder + expected, 1e-3f));
        EXPECT_THAT(At(Bone::RightFoot), IsNear(hip + expected, 1e-3f));
        // The joint's offset from the middle of the limb must not point away from the pole. It is
        // about zero for a straight limb, hence the small negative tolerance.
        const Vec3 elbow = At(Bone::LeftForearm) - shoulder - expected / 2.f;
        const Vec3 knee = At(Bone::RightShin) - hip - expected / 2.f;
        EXPECT_GT(glm::dot(elbow, figure.Rotation() * animator._leftHand.pole), -1e-3f);
        EXPECT_GT(glm::dot(knee, figure.Rotation() * animator._rightFoot.pole), -1e-3f);
    }
}

TEST_F(AnimatorTest, TheHeadLooksAtAPointButNotBehindItself) {
    animator._lookWeight = 1;
    const Vec3 aside = figure.Rotation() * glm::normalize(Vec3(1, 0.5f, 1));
    animator._lookPosition = At(Bone::Head) + aside * 9.f;
    Tick();
    EXPECT_THAT(skeleton[Bone::Head].Forward(), IsNear(aside, 1e-3f));
    // The point lies directly behind, so following it fully would turn the head's forward against
    // the figure's.
    animator._lookPosition = At(Bone::Head) - figure.Forward();
    Tick();
    EXPECT_GT(glm::dot(skeleton[Bone::Head].Forward(), figure.Forward()), 0);
}

TEST_F(AnimatorTest, AConstraintBlendsItsSourcesAfreshEveryFrame) {
    const Vec3 rest = At(Bone::Hips);
    auto& constraint = figure.Add<MultiPositionConstraint>();
    constraint._constrained = skeleton[Bone::Hips];
    constraint._sources = {{Object::Create("A", rest + AxisX), 0.4f}, {Object::Create("B", rest + AxisY), 0}};
    animator._constraints = {constraint};
    Tick(3);
    // Weights that sum to less than 1 are not scaled up: 0.4 of A alone moves the hips by 0.4.
    // Three ticks give the same offset as one, so nothing accumulates.
    EXPECT_THAT(At(Bone::Hips) - rest, IsNear(Vec3(0.4f, 0, 0), 1e-4f));
    constraint._sources[0].weight = constraint._sources[1].weight = 1;
    constraint._weight = 0.5f;
    Tick(3);
    // Two weights of 1 average to (0.5, 0.5, 0), and the constraint's own weight halves that.
    EXPECT_THAT(At(Bone::Hips) - rest, IsNear(Vec3(0.25f, 0.25f, 0), 1e-4f));
}

TEST_F(AnimatorTest, ABooleanFadesToItsClipWhichGoesOnWhenItIsCleared) {
    animator.AddClip("Idle", [](float) { return Posture{}; });
    animator.AddClip("Aside", [](float) { return Posture{.hipsOffset = AxisX}; });
    animator.SetBool("Aside", true);
    RunFor(animator._fadeSeconds / 2);
    EXPECT_NEAR(skeleton[Bone::Hips].LocalPosition().x, 0.5f, 1e-3f);
    animator.SetBool("Aside", false);
    RunFor(1);
    // Clearing the boolean does not lead back to Idle: the fade towards Aside completes and its
    // offset of 1 stays.
    EXPECT_EQ(skeleton[Bone::Hips].LocalPosition().x, 1);
    EXPECT_THROW(animator.SetBool("Dance", true), std::runtime_error);
}

}  // namespace
}  // namespace engine
