/*
 * Rides short tracks, written as JSON lists of pieces, and checks what becomes of the bike, its
 * rider, its stocks and its cameras. Begin comes first in each test, before anything reads the
 * bike, the race or the live camera. From then on control reaches the bike either through buttons
 * held on the player or through the automatic ride, whose steer hook can change the Intent. Coins
 * and fuel are compared with values read earlier in the same test, so the amounts at the start do
 * not matter.
 */
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Find.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/RiderCharacter.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/core/GameSession.h"
#include "support/MissionTest.h"

namespace test {
using namespace engine;
using namespace KQ;
using playtest::Intent;
using playtest::Situation;

namespace {

float Coins() {
    return GameSession::Instance().GetPlayerResource("coin");
}
BikeHitManager& Hits() {
    return *Race()._bikeHitManager;
}

using Riding = MissionTest;

// The parameter becomes the frame rate of the whole fixture, so one test body runs with frames of
// very different length: 83 ms at 12 frames a second, 17 ms at 60.
struct RidingAtRate : MissionTest, testing::WithParamInterface<float> {
    RidingAtRate() : MissionTest({.fps = GetParam()}) {}
};

}  // namespace

TEST_F(Riding, TheThrottleAloneTakesTheBikeRoundALoopAndIntoTheNextLane) {
    Begin(R"({"flat": 40}, {"loop": 7}, {"flat": 30})");
    float highest = 0;
    player.Hold("Accelerate");
    // The comma operator records the peak height each time the condition is asked and then yields
    // only the victory flag. Victory alone would not prove that the bike went round the loop, but
    // the height on an otherwise flat track does.
    ASSERT_TRUE(player.WaitUntil([&] { return highest = std::max(highest, Position().y), Display().IsVictory(); }, 15));
    EXPECT_GT(highest, 13);
    EXPECT_NEAR(Position().z, 3.4f, 0.01f);
}

TEST_F(Riding, ItClimbsThirtyDegreesFromRest) {
    Begin(R"({"bend": 10, "angle": 30}, {"straight": 40}, {"bend": 25, "angle": 0})");
    // Asks for a stop in the distance left to x = 80: 30 at x = 50, 4 at x = 76.
    run->steer = [](const Situation& now, Intent& intent) { intent.StopIn(80 - now.position.x); };
    ASSERT_TRUE(run->RideUntil([] { return Position().x > 76 && Bike().body->Speed() < 0.5f; }, 20));
    ASSERT_NEAR(playtest::LookAtBike()->pitch, 30, 4);
    // Left in place, the hook would go on asking for a stop at 80, and the climb from rest could
    // not begin.
    run->steer = {};
    EXPECT_TRUE(RideToVictory(20));
    EXPECT_EQ(run->Crashes(), 0);
}

TEST_F(Riding, ItTakesAnEightMetreDropInOnePiece) {
    Begin(R"({"step": -8}, {"flat": 80})");
    float worstStretch = 0;
    // A probe, not a driver: it leaves the Intent alone and keeps the largest rear suspension
    // offset seen during the ride.
    run->steer = [&](const Situation& now, Intent&) {
        worstStretch = std::max(worstStretch, glm::length(now.bike._suspension_rear->Offset()));
    };
    EXPECT_TRUE(RideToVictory());
    EXPECT_EQ(run->Crashes(), 0);
    EXPECT_LT(worstStretch, 0.02f);
}

TEST_P(RidingAtRate, FlipsInOneJumpPayOneCoinAndThenTwo) {
    Begin(R"({"step": -60}, {"step": -60}, {"flat": 200})");
    ASSERT_TRUE(RideTo(62));
    const float before = Coins();
    player.ReleaseAll();
    player.Hold("LeanBack");
    // The totals run from the start of the jump: one coin, then two more, makes 1 and 3. As coins
    // count twice, the stock must have risen by 2 and then by 6. The inner value is read anew in
    // each pass, so the wait ends at the next payment and not at the last.
    for (const float paid : {1.f, 3.f}) {
        const float now = Coins();
        ASSERT_TRUE(player.WaitUntil([&] { return Coins() > now; }, 2));
        EXPECT_EQ(Coins() - before, 2 * paid) << "coins count twice";
    }
}
INSTANTIATE_TEST_SUITE_P(FramesASecond, RidingAtRate, testing::Values(12.f, 24.f, 60.f));

TEST_F(Riding, BoostIsFasterBurnsNoFuelAndEndsTheThrottleWhenItRunsOut) {
    Begin(R"({"flat": 400})");
    const float fuel = Bike().GetFuelStock();
    player.Hold("Boost");
    player.Wait(5);
    EXPECT_GT(Bike().body->Speed(), 27.5f);
    EXPECT_NEAR(VirtualCamera::Live()->_fieldOfView, 50, 0.1f);
    ASSERT_TRUE(player.WaitUntil([] { return Bike().GetBoostStock() <= 0; }, 5));
    player.Wait(2);
    // The button is still held here, so falling back below the speed that the boost exceeded shows
    // that an empty stock ends the thrust.
    EXPECT_LT(Bike().body->Speed(), 27.5f);
    EXPECT_EQ(Bike().GetFuelStock(), fuel);
}

TEST_F(Riding, TheRoarEndsWithTheBoostAndAnEmptyStockOrTankStaysEmptySoThatAPickupFillsItWhole) {
    Begin(R"({"flat": 500}, {"flat": 500}, {"flat": 500}, {"flat": 500})");
    const float fullTank = Bike().GetFuelStock();
    const AudioSource& roar = *Bike()._motorBikeEngineSfx->_boostLoop;
    player.Hold("Boost");
    ASSERT_TRUE(player.WaitUntil([] { return Bike().GetBoostStock() <= 0; }, 10));
    ASSERT_TRUE(roar.IsPlaying());
    // The button stays down for 0.2 s after the stock is gone, and the check comes 0.55 s after
    // that moment.
    player.Wait(0.2f);
    player.Release("Boost");
    player.Wait(0.35f);
    EXPECT_FALSE(roar.IsPlaying()) << "the roar outlasts the boost by more than its fade";

    // Three short presses, each with time to act, would expose a stock that drops below zero: the
    // refill after them would then come out short of 3 units or of half a tank.
    const auto pressOnEmpty = [&](const std::string& button) {
        for (int press = 0; press < 3; ++press) {
            player.Hold(button);
            player.Wait(0.1f);
            player.Release(button);
            player.Wait(0.1f);
        }
    };
    pressOnEmpty("Boost");
    EXPECT_EQ(Bike().GetBoostStock(), 0);
    Bike().AddNitro(3);
    EXPECT_EQ(Bike().GetBoostStock(), 3);

    player.Hold("Accelerate");
    ASSERT_TRUE(player.WaitUntil([] { return Bike().GetFuelStock() <= 0; }, 60));
    player.Release("Accelerate");
    pressOnEmpty("Accelerate");
    EXPECT_EQ(Bike().GetFuelStock(), 0);
    // AddFuel takes a share of the tank and not an amount, so 0.5 on an empty tank gives half of
    // what the ride began with.
    Bike().AddFuel(0.5f);
    EXPECT_EQ(Bike().GetFuelStock(), fullTank / 2);
}

TEST_F(Riding, AThrownRiderComesToRestOnTheLaneAndTheRespawnBringsOneNewPair) {
    Begin(R"({"checkpoint": 20}, {"hills": 400, "height": 0.4, "count": 8})");
    ASSERT_TRUE(RideTo(66));
    const float fuelAtCheckpoint = Bike().GetFuelStock();
    ASSERT_TRUE(RideTo(130));
    FallOff();
    const Ref<RiderCharacter> rider = FindOfType<RiderCharacter>();
    const Ref<Rigidbody> hips = rider->Owner().GetInChildren<Rigidbody>();
    EXPECT_TRUE(player.WaitUntil([&] { return hips->IsSleeping(); }, 15));
    EXPECT_NEAR(hips->Owner().Position().y, 0.3f, 0.5f);

    Respawn();
    // The reference turns false once its object is destroyed, so this shows that the thrown rider
    // is gone. Counting inactive controllers as well would find an old bike that was merely
    // switched off.
    EXPECT_FALSE(rider);
    EXPECT_EQ(FindAllOfType<Motorcycle_Controller>(Include::Inactive).size(), 1u);
    EXPECT_NEAR(Position().x, 65, 0.1f);
    EXPECT_NEAR(Bike().GetFuelStock(), fuelAtCheckpoint, 3);
    player.Wait(2);
    EXPECT_THAT(VirtualCamera::Live()->_body.followOffset, IsNear(Vec3(-1.6f, 1.9f, -7.4f), 1.f))
        << "not the crash view";
}

TEST_F(Riding, APitCrashesTheBikeAndMaySayWhy) {
    Begin(R"({"gap": 80, "tip": "tips_mission_upgradeTopSpeed"}, {"flat": 20})");
    ASSERT_TRUE(RideUntilCrash());
    player.Wait(0.5f);
    EXPECT_TRUE(player.Sees("Top Speed"));
}

TEST_F(Riding, DamageSmokesBelowHalfMissesAWheelieAndDestroysAtZero) {
    Begin(R"({"flat": 300})");
    const float full = Hits().GetHp();
    // Exactly half is not yet below half, so there is no smoke; the next half point brings it.
    Hits().ShootBike(full / 2);
    EXPECT_FALSE(Hits()._smoke->IsPlaying());
    Hits().TakeDamage(0.5f);
    EXPECT_TRUE(Hits()._smoke->IsPlaying());
    Hits().AddHp(50);
    EXPECT_EQ(Hits().GetHp(), full);

    player.Hold("LeanBack");
    player.Wait(0.5f);
    Hits().ShootBike(5);
    EXPECT_EQ(Hits().GetHp(), full);
    Hits().TakeDamageFromSniper(true);
    // Healing after death must not revive the bike, so this call has to come before the check.
    Hits().AddHp(50);
    EXPECT_TRUE(Hits().IsDead() && Display().IsBikeCrashed());
    EXPECT_TRUE(Bike()._explodedToShow.at(0)->IsActiveInHierarchy());
    player.Wait(3);
    Respawn();
    EXPECT_EQ(Hits().GetHp(), full);
}

TEST_F(Riding, PickupsComeBackAfterARespawnEvenInMidFlightExceptThoseTakenOnce) {
    Begin(R"({"flat": 100, "with": [{"coin": 5}, {"coin": 10, "once": true, "id": "hoard"}]})");
    const Ref<Object> coin = FindByName("coin");
    const Vec3 place = coin->Position();
    const float before = Coins();
    ASSERT_TRUE(RideTo(70));
    // The coin pays 2 and the hoard 40, and both count twice: 84. After the respawn only the coin
    // returns, which adds 4 and makes 88.
    EXPECT_EQ(Coins() - before, 2 * (2 + 40));

    Bike().CrashBike("");
    player.Tap("Respawn");
    player.Wait(1);
    EXPECT_TRUE(coin->IsActiveSelf());
    EXPECT_EQ(coin->Position(), place);
    EXPECT_FALSE(FindByName("hoard"));
    ASSERT_TRUE(RideTo(80));
    EXPECT_EQ(Coins() - before, 2 * (2 + 40 + 2));
}

TEST_F(Riding, ALessonStopsTheGameOnceAndAFixedCameraHandsBack) {
    Begin(R"({"flat": 200, "with": [{"tutorial": 0, "text": "tutoRacing_booster"},
                                     {"fixedCamera": 20, "from": [20, 3, -9], "length": 40}]})");
    player.Hold("Accelerate");
    ASSERT_TRUE(player.WaitFor("CloseTutorial"));
    const Ref<VirtualCamera> main = Race()._raceCameraDirector->_mainCam;
    for (int life = 0; life < 2; ++life) {
        ASSERT_TRUE(RideTo(100));
        EXPECT_NE(VirtualCamera::Live(), main);
        Bike().CrashBike("");
        Respawn();
        // The same input as before the first lesson, so that its absence is not due to a bike
        // standing still.
        player.Hold("Accelerate");
        EXPECT_FALSE(player.WaitFor("CloseTutorial", 2.2f));
    }
    ASSERT_TRUE(RideTo(140));
    EXPECT_EQ(VirtualCamera::Live(), main);
}

}  // namespace test
