/*
 * Checks which camera has the view, how hard the main camera shakes and how a camera zone computes
 * its offset. The tests call the director directly instead of staging pursuers or explosions, then
 * let game time pass and read the state of its cameras. Timing is the point of most checks: the
 * waits lie just before and just after a hand-over or the end of a shake.
 */
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/camera/TriggersCam.h"
#include "support/MissionTest.h"

namespace test {
using namespace engine;
using namespace KQ;

namespace {

using RaceCameras = MissionTest;

RaceCameraDirector& Director() {
    return *Race()._raceCameraDirector;
}
// Reads the camera object's own active flag, so the main and the group camera can be checked
// separately, even while one is taking over from the other.
bool IsOn(const Ref<VirtualCamera>& camera) {
    return camera->Owner().IsActiveSelf();
}
float Shaking() {
    return Director()._mainCam->_noise.amplitudeGain;
}

}  // namespace

TEST_F(RaceCameras, PursuersTakeTheViewAfterThreeSecondsAndEveryLifeStartsOnTheMainCamera) {
    Begin(R"({"flat": 400})");
    RaceCameraDirector& director = Director();
    // A reference, so the checks at the end see the slots as they are then and not a copy from the
    // start.
    const std::vector<TargetGroup::Target>& targets = director._targetGroup->_targets;
    Object& first = Object::Create("First pursuer");
    Object& second = Object::Create("Second pursuer");

    director.ActivateGroup(Bike().GetBikeTransform(), first);
    director.ActivateGroup(Bike().GetBikeTransform(), second);
    EXPECT_EQ(targets[0].object.Get(), &Bike().GetBikeTransform());
    EXPECT_EQ(targets[0].weight, 1);
    EXPECT_EQ(targets[2].object.Get(), &second);
    EXPECT_FLOAT_EQ(targets[2].weight, 0.3f);
    // 2.8 s and then 0.4 s more put the two checks on either side of the three-second mark.
    player.Wait(2.8f);
    EXPECT_TRUE(IsOn(director._mainCam));
    player.Wait(0.4f);
    EXPECT_FALSE(IsOn(director._mainCam));
    EXPECT_TRUE(IsOn(director._groupCam));

    const auto mainGoesOff = [&](float seconds) {
        return player.WaitUntil([&] { return !IsOn(director._mainCam); }, seconds);
    };
    director.DesactivateGroup();
    EXPECT_TRUE(IsOn(director._mainCam));
    // The main camera is back at once, but the group camera is only required to be off after this
    // wait.
    player.Wait(3.1f);
    EXPECT_FALSE(IsOn(director._groupCam));

    // A pursuer that gives up during the hand-over must not leave the main camera to be switched off after it.
    director.ActivateGroup(Bike().GetBikeTransform(), first);
    player.Wait(1);
    director.DesactivateGroup();
    // One of the three seconds has gone, so a hand-over still pending would switch the main camera
    // off about two seconds into this watch.
    EXPECT_FALSE(mainGoesOff(3.5f));
    EXPECT_FALSE(IsOn(director._groupCam));

    // Nor may a crash.
    director.ActivateGroup(Bike().GetBikeTransform(), first);
    player.Wait(1);
    Bike().CrashBike("");
    Respawn();
    player.Wait(0.2f);
    EXPECT_FALSE(mainGoesOff(3.5f));
    EXPECT_FALSE(IsOn(director._groupCam));
    for (const TargetGroup::Target& target : targets) EXPECT_FALSE(target.object);
}

TEST_F(RaceCameras, ShakeByTheirCause) {
    Begin(R"({"flat": 400})");
    RaceCameraDirector& director = Director();
    // The strength is 13 less the distance, but at least 0.5: 3 gives 10, 12 gives 1, and 13.5
    // would give -0.5 and so gets 0.5. A negative distance also gets 0.5, not 14.
    const struct {
        float distance, strength;
    } explosions[] = {{3, 10}, {12, 1}, {13.5f, 0.5f}, {0, 13}, {20, 0.5f}, {-1, 0.5f}};
    for (const auto& [distance, strength] : explosions) {
        SCOPED_TRACE(distance);
        director.ExplosionShake(distance);
        session.Step();
        // Out of a one-second ease, one frame has gone.
        EXPECT_NEAR(Shaking(), strength, strength * 0.05f);
        EXPECT_FLOAT_EQ(director._mainCam->_noise.frequencyGain, 2 * Shaking());
        // Outlasts the ease, so each explosion starts from a still camera.
        player.Wait(1.1f);
        EXPECT_FLOAT_EQ(Shaking(), 0);
    }

    director.ShakeCamFromDamage();
    session.Step();
    EXPECT_GT(Shaking(), 3);
    player.Wait(0.3f);
    EXPECT_FLOAT_EQ(Shaking(), 0);

    // While boosting only an explosion shakes the camera harder.
    player.Hold("Accelerate");
    player.Hold("Boost");
    player.Wait(1);
    ASSERT_GT(Shaking(), 0);
    ASSERT_LT(Shaking(), 1.5f);
    // The damage shake went above 3 on its own, so staying below 1.5 means that it was ignored.
    director.ShakeCamFromDamage();
    director.ShakeCamFromJump();
    session.Step();
    EXPECT_LT(Shaking(), 1.5f);
}

TEST_F(RaceCameras, AZoneWorksOutItsFramingFromItsDirectionAndDistance) {
    using Look = TriggersCam::LookDirection;
    using Distance = TriggersCam::DistanceCam;
    Begin(R"({"flat": 400})");
    const struct {
        Look direction;
        Vec2 rates;
        Distance distance;
        Vec3 offset;
    } zones[] = {
        {Look::TopRight, {2, 3}, Distance::Far, {-2, -3, -8}},
        {Look::BottomLeft, {1, 1}, Distance::Manual, {1, 1, 4}},
        {Look::TopMiddle, {1, 1}, Distance::VeryFar, {0, -1, -10}},
        {Look::MiddleRight, {1, 1}, Distance::VeryClose, {-1, 0, -2}},
        {Look::Manual, {4, 4}, Distance::Close, {5, 6, -4}},
        {Look::Manual, {4, 4}, Distance::Manual, {5, 6, 7}},
    };
    for (const auto& [direction, rates, distance, offset] : zones) {
        // Each zone starts from the offset 5, 6, 7. A direction replaces x and y with its rates,
        // signs reversed: top right with 2 and 3 gives -2 and -3, and a middle axis gives 0. The
        // distance sets z. Manual keeps a value as it was, except that a manual distance under a
        // chosen direction yields 4 and not 7.
        auto& zone = Object::Create("Camera zone").Add<TriggersCam>();
        zone._raceCameraDirector = Director();
        zone._followOffset = {5, 6, 7};
        zone._lookDirection = direction;
        zone._directionAmplifierRate_x = rates.x;
        zone._directionAmplifierRate_y = rates.y;
        zone._distanceCam = distance;
        session.Step();
        EXPECT_EQ(zone._followOffset, offset) << static_cast<int>(direction) << " " << static_cast<int>(distance);
    }
}

}  // namespace test
