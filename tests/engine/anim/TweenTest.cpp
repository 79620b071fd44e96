/*
 * Runs tweens in a simulated world and compares the position, scale or value they have reached
 * with hand-worked figures. Most cases drive one object that starts at x = 1, let a set span of
 * time pass and read it back. Callbacks count completions or fail the test if they run when they
 * must not.
 */
#include "engine/anim/PathTween.h"
#include "engine/anim/Tween.h"
#include "support/WorldTest.h"

namespace test {
using namespace engine;

struct Tweens : WorldTest {
    Object& object = Object::Create("object", {1, 0, 0});
    float X() const { return object.Position().x; }
};

TEST(Easing, EveryCurveJoinsItsEndsAndIsFoundByName) {
    // The loop goes by number up to InOutFlash, so a curve declared after that one would not be
    // tried.
    for (int i = 0; i <= static_cast<int>(Ease::InOutFlash); ++i) {
        EXPECT_NEAR(Eased(static_cast<Ease>(i), 1e-5f), 0, 0.01f) << i;
        EXPECT_NEAR(Eased(static_cast<Ease>(i), 1 - 1e-5f), 1, 0.01f) << i;
    }
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_EQ(EaseNamed("InOutBounce"), Ease::InOutBounce);
    EXPECT_FALSE(EaseNamed("Bounce"));
}

TEST_F(Tweens, ADelayedTweenStartsFromWhereItsTargetIsByThenAndEasesOut) {
    int completions = 0;
    // The move starts at 0.5 s from x = 2, not from 1. At 1 s it is half way through and has eased
    // to 0.75, so x = 2 + 4 * 0.75 = 5, on its way to 6.
    tween::Move(object, {4, 0, 0}, 1).Relative().Delay(0.5f).OnComplete([&] { ++completions; });
    RunFor(0.4f);
    object.SetPosition({2, 0, 0});
    RunFor(0.6f);
    EXPECT_NEAR(X(), 5, 1e-3f);
    RunFor(1);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, FromJumpsAtOnceAndRunsBack) {
    tween::Move(object, {9, 0, 0}, 1).From();
    EXPECT_EQ(X(), 9);
    RunFor(1);
    EXPECT_EQ(X(), 1);
}

TEST_F(Tweens, LoopsRestartReturnOrAddUp) {
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 0.2f, 1}, {LoopType::Yoyo, 0.8f, 0}, {LoopType::Incremental, 1.2f, 2}};
    // At 1.2 s each tween is 0.2 into its second loop: Restart gives 0.2, Yoyo 1 - 0.2 and
    // Incremental 1 + 0.2.
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        float value = -1;
        tween::Float(object, 0, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).Loops(2, type);
        RunFor(1.2f);
        EXPECT_NEAR(value, inSecondLoop, 1e-3f);
        RunFor(2);
        EXPECT_EQ(value, atEnd);
    }
}

TEST_F(Tweens, CallbacksMayKillStartAndDestroy) {
    Object& other = Object::Create("other");
    Tween self;
    // The setter captures self by reference, so Kill reaches this tween only once the assignment
    // is done.
    self = tween::Float(object, 0, 1, 0, [&](float) { self.Kill(); }).OnComplete([] { ADD_FAILURE(); });
    tween::Move(object, {2, 0, 0}, 0.1f).OnComplete([&] {
        tween::Kill(other);
        tween::Move(object, {3, 0, 0}, 0.1f).OnComplete([&] { other.Destroy(); });
        tween::Scale(other, Vec3(2), 5).OnComplete([] { ADD_FAILURE(); });
    });
    // As long as the first move of object, whose completion must kill it before its own is called.
    tween::Move(other, Vec3(1), 0.1f).OnComplete([] { ADD_FAILURE(); });
    RunFor(6);
    EXPECT_EQ(X(), 3);
}

TEST_F(Tweens, AStepThatThrowsIsReportedOnceAndEndsTheTween) {
    const Tween tween = tween::Float(object, 0, 1, 1, [](float) { Fail("broken"); });
    Tick(5);
    EXPECT_EQ(TakeErrors("broken"), 1);
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(Tweens, OverlappingAndKilledPunchesLeaveTheScaleAsItWas) {
    tween::PunchScale(object, Vec3(0.5f), 0.6f, {.vibrato = 5});
    RunFor(0.06f);
    EXPECT_GT(object.LocalScale().x, 1.4f);
    // Starts while the first punch still holds the scale above 1, and must not take that for the
    // rest scale to return to.
    const Tween second = tween::PunchScale(object, Vec3(0.5f), 2);
    RunFor(0.7f);
    second.Kill();
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3(1), 1e-4f));
}

TEST_F(Tweens, APathIsTravelledEvenlyAndCanBeWoundBackAfterItsEnd) {
    PathTween& path = object.Add<PathTween>();
    path._points = {{0, 0, 0}, {2, 0, 0}, {10, 0, 0}};
    // The path is 10 long, so it is travelled at 1 a second although its points lie 2 and 8 apart.
    path._duration = 10;
    path.JumpTo(4.5f);
    RunFor(1);
    EXPECT_NEAR(X(), 4.5f, 0.05f);
    path.Play();
    RunFor(6);
    EXPECT_NEAR(X(), 10, 1e-3f);
    path.JumpTo(0);
    path.Play();
    RunFor(1);
    EXPECT_NEAR(X(), 1, 0.05f);
}

}  // namespace test
