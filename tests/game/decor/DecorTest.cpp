/*
 * Rides a bike through short levels written as JSON and checks that scenery acts on the rider,
 * light or camera and is put back afterwards. Begin builds the level, RideTo brings the bike to a
 * place, and FallOff with Respawn or Restart ends the attempt. The last two tests need no ride:
 * they build a single object and let time pass.
 */
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/scene/Time.h"
#include "game/bike/BikeHitManager.h"
#include "game/decor/Alarms.h"
#include "game/decor/CinematicBreakAction.h"
#include "game/decor/ResetPositionRotation.h"
#include "game/decor/RotationObject.h"
#include "support/LevelObjectTest.h"

namespace {
using namespace engine;
using namespace KQ;

using DecorTest = test::LevelObjectTest;

TEST_F(DecorTest, AnObstacleHurtsInEveryLifeUnlessTheFrontWheelIsUp) {
    Begin(R"({"flat": 200, "with": [{"breakable": 40, "damage": 2}]})");
    const float full = Race()._bikeHitManager->GetHp();
    // The third life repeats the first to show that the obstacle is whole again. Expecting full -
    // 2 there, not full - 4, also shows that health is restored between lives.
    for (const bool wheelie : {false, true, false}) {
        run->steer = [=](const playtest::Situation&, playtest::Intent& intent) { intent.wheelie = wheelie; };
        ASSERT_TRUE(RideTo(110));
        EXPECT_FLOAT_EQ(Race()._bikeHitManager->GetHp(), wheelie ? full : full - 2);
        FallOff();
        Respawn();
    }
}

TEST_F(DecorTest, BrokenPiecesStayWhileSeenAndGoOnceTheCameraHasLeftThemBehind) {
    Begin(R"({"flat": 400, "with": [{"breakable": 40, "id": "it"}]})");
    const Ref<Object> broken = FindByName("it", Include::Inactive)->FindChild("Broken");
    const auto lieAbout = [&] { return broken->IsActiveInHierarchy(); };
    // Riding on must clear the pieces within 5 s of the break. A rider who brakes beside them
    // still has them after 6 s, and they go at some point in the 3 s after that.
    for (const bool ridesOn : {true, false}) {
        SCOPED_TRACE(ridesOn ? "riding on" : "stopped beside them");
        ASSERT_TRUE(run->RideUntil(lieAbout, 20));
        const float broke = Time::Now();
        if (ridesOn) {
            ASSERT_TRUE(run->RideUntil([&] { return !lieAbout(); }, 8));
            EXPECT_LT(Time::Now() - broke, 5);
        } else {
            // Keys held by the ride are released first so that only the brake acts.
            player.ReleaseAll();
            player.Hold("Brake");
            player.Wait(6);
            EXPECT_TRUE(lieAbout());
            EXPECT_TRUE(player.WaitUntil([&] { return !lieAbout(); }, 3));
            player.ReleaseAll();
        }
        Restart();
        run->Start();
    }
}

TEST_F(DecorTest, AlarmAndLightHoldForTheirStretchOverARespawn) {
    // Pieces are laid from about x = 60, so alarm and light cover roughly 65 to 285. The
    // checkpoint lies inside that stretch and 330 lies beyond it.
    Begin(
        R"({"flat": 30, "with": [{"alarm": 5, "length": 220}, {"light": 5, "length": 220, "share": 0.5}]}, {"checkpoint": 20}, {"flat": 250})");
    const Light& sun = *The<BaseAlarm>()._mainLight;
    const Color color = sun._color;
    const float intensity = sun._intensity;
    ASSERT_TRUE(RideTo(100));
    FallOff();
    Respawn();
    player.Wait(1.2f);
    EXPECT_TRUE(The<BaseAlarm>().IsAlarmActive());
    EXPECT_NE(sun._color, color);
    // A share of 0.5 halves the intensity once; applying it again after the respawn would leave a
    // quarter.
    EXPECT_FLOAT_EQ(sun._intensity, intensity / 2);

    ASSERT_TRUE(RideTo(330));
    EXPECT_FALSE(The<BaseAlarm>().IsAlarmActive());
    EXPECT_EQ(sun._color, color);
    EXPECT_FLOAT_EQ(sun._intensity, intensity);
}

TEST_F(DecorTest, ACinematicHandsThePictureBackAtItsEndOrAtARestart) {
    Begin(R"({"flat": 200, "with": [{"cinematic": 10, "from": [5, 1, -8], "to": [40, 4, -8]}]})");
    const CinematicBreakAction& cinematic = The<CinematicBreakAction>();
    // The cinematic starts near x = 70, so 80 is inside it and 140 is past its end.
    ASSERT_TRUE(RideTo(80));
    EXPECT_EQ(VirtualCamera::Live(), cinematic._virtualCamera_cinematic);
    Restart();
    EXPECT_EQ(VirtualCamera::Live(), cinematic._virtualCamera_main);
    run->Start();
    ASSERT_TRUE(RideTo(80));
    EXPECT_EQ(VirtualCamera::Live(), cinematic._virtualCamera_cinematic);
    ASSERT_TRUE(RideTo(140));
    EXPECT_EQ(VirtualCamera::Live(), cinematic._virtualCamera_main);
}

TEST_F(DecorTest, ASwapIsUndoneByARespawn) {
    Begin(
        R"({"flat": 200, "with": [{"swap": 5, "shows": "a", "hides": "b"}, {"barrel": 150, "id": "a"}, {"barrel": 160, "id": "b"}]})");
    // Reports which of the two barrels can be found; FindByName without Include::Inactive is what
    // makes a hidden one count as absent.
    const auto shown = [] { return std::pair(bool(FindByName("a")), bool(FindByName("b"))); };
    EXPECT_EQ(shown(), std::pair(false, true));
    ASSERT_TRUE(RideTo(70));
    EXPECT_EQ(shown(), std::pair(true, false));
    FallOff();
    Respawn();
    EXPECT_EQ(shown(), std::pair(false, true));
}

TEST_F(DecorTest, AResetPartStopsSpinning) {
    Object& part = Object::Create("Part", {1, 2, 3});
    auto& body = part.Add<Rigidbody>(BodyOptions{.inertia = 1, .useGravity = false});
    auto& reset = part.Add<ResetPositionRotation>();
    reset._rb = body;
    // This step runs while the part still stands at (1, 2, 3), the place the reset has to restore.
    session.Step();
    body.SetVelocity(AxisX);
    body.SetAngularVelocity(AxisZ * 3.f);
    player.Wait(0.5f);
    reset.ResetGame();
    // Time passes after the reset because leftover motion would show only now: half a second at
    // speed 1 would move the part by 0.5.
    player.Wait(0.5f);
    EXPECT_EQ(part.Position(), Vec3(1, 2, 3));
    EXPECT_NEAR(DeltaAngle(0, part.EulerAngles().z), 0, 0.01f);
}

TEST_F(DecorTest, OverlappingBurstsOfSpinEndAtTheUsualSpeed) {
    auto& stand = Object::Create("Stand").Add<RotationObject>();
    stand._speed = 2;
    stand._speedAccel = 50;
    // The second burst begins 0.2 s after the first, while the speed is still raised. If it took
    // that raised speed as the usual one, the stand would never return to 2.
    for (int i = 0; i < 2; ++i) {
        player.Wait(0.2f);
        stand.AccelEffect();
    }
    player.Wait(0.3f);
    EXPECT_GT(stand._speed, 40);
    player.Wait(1);
    EXPECT_FLOAT_EQ(stand._speed, 2);
}

}  // namespace
