/*
 * Small tracks, written as JSON pieces, are ridden past the things that count towards a mission's
 * main objective, such as stations, a charge and an extreme jump. The count is read from the
 * race's score object. A respawn keeps what was counted and opened; a restart clears it, and the
 * run must then be started again.
 */
#include "content/models/traps/StationModels.h"
#include "engine/ui/Image.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/MainObjectiveObject.h"
#include "support/LevelObjectTest.h"

namespace {
using namespace engine;
using namespace KQ;

class ObjectivesTest : public test::LevelObjectTest {
protected:
    static int Counted() { return Race()._scoreAndReward->GetMainObjectiveSuccess(); }
    bool RideToCount(int count) {
        return run->RideUntil([count] { return Counted() >= count; }, 30);
    }
    /// Into the bay of a station at x = 80, without touching the action button.
    void Park() {
        // The rider would otherwise work the station by itself, which is what RideToCount relies
        // on. The pieces start at x = 60, so a station at 20 stands at 80.
        run->steer = [](const playtest::Situation&, playtest::Intent& intent) { intent.action = false; };
        ASSERT_TRUE(run->RideUntil([] { return Position().x > 79.5f; }, 15));
        run->steer = nullptr;
        player.ReleaseAll();
    }
    void HoldAction(float seconds) {
        player.Hold("Action");
        player.Wait(seconds);
        player.ReleaseAll();
    }
};

TEST_F(ObjectivesTest, EveryKindOfStationCountsOnce) {
    std::string stations;
    for (const char* look : content::StationNames)
        stations += fmt::format(R"({{"flat": 25, "with": [{{"station": 20, "look": "{}"}}]}},)", look);
    Begin(stations + R"({"flat": 20})", "2_8");
    ASSERT_TRUE(RideTo(295, 90));
    EXPECT_EQ(Counted(), std::ssize(content::StationNames));
}

TEST_F(ObjectivesTest, ProgressStaysWhenTheButtonIsLetGo) {
    Begin(R"({"flat": 60, "with": [{"station": 20, "look": "terminal", "seconds": 2}]})", "1_5");
    EXPECT_FALSE(player.CanPress("Action"));
    Park();
    // 1.2 of 2 seconds is 0.6, within 0.06 of 0.62. Letting go takes nothing back, so one more
    // second makes 2.2 and completes the station.
    HoldAction(1.2f);
    player.Wait(0.5f);
    EXPECT_NEAR(The<MainObjectiveObject>()._actionProgressCounter->_fillAmount, 0.62f, 0.06f);
    EXPECT_EQ(Counted(), 0);
    HoldAction(1);
    EXPECT_EQ(Counted(), 1);
    EXPECT_FALSE(player.CanPress("Action"));
}

TEST_F(ObjectivesTest, ARespawnTakesTheActionButtonAway) {
    Begin(R"({"flat": 60, "with": [{"station": 20, "look": "terminal"}]})", "1_5");
    Park();
    ASSERT_TRUE(player.CanPress("Action"));
    FallOff();
    Respawn();
    EXPECT_FALSE(player.CanPress("Action"));
}

TEST_F(ObjectivesTest, ADoorStaysOpenOverARespawnAndClosesAtARestart) {
    Begin(
        R"({"flat": 200, "with": [{"station": 20, "look": "terminal", "opens": "it"}, {"door": 40, "id": "it", "locked": true}]})",
        "1_5");
    const auto closed = StateOf("it");
    ASSERT_TRUE(RideTo(110));
    FallOff();
    Respawn();
    EXPECT_TRUE(ChargeUntil([] { return Position().x > 110; }));
    EXPECT_EQ(Counted(), 1);

    Restart();
    EXPECT_EQ(StateOf("it"), closed);
    EXPECT_EQ(Counted(), 0);
    run->Start();
    // The door stands at 60 + 40 = 100, so passing 101 would mean that it is still open.
    EXPECT_FALSE(ChargeUntil([] { return Position().x > 101; }, 6));
}

TEST_F(ObjectivesTest, ARestartStopsACountdownAndTheNextChargeExplodes) {
    Begin(R"({"flat": 60, "with": [{"station": 20, "look": "charge"}]})", "2_1");
    ASSERT_TRUE(RideToCount(1));
    Restart();
    // Longer than the fuse of about 3 s measured below (not yet at 2.8 s, gone off by 3.2 s), so a
    // countdown that outlived the restart would show.
    player.Wait(5);
    EXPECT_FALSE(The<MainObjectiveObject>().HasExploded());

    run->Start();
    ASSERT_TRUE(RideToCount(1));
    player.ReleaseAll();
    player.Wait(2.8f);
    EXPECT_FALSE(The<MainObjectiveObject>().HasExploded());
    player.Wait(0.4f);
    EXPECT_TRUE(The<MainObjectiveObject>().HasExploded());
}

TEST_F(ObjectivesTest, AnExtremeJumpCountsOnceInARun) {
    Begin(R"({"flat": 40}, {"extremeJump": 40}, {"landing": 50, "rise": -12}, {"flat": 200})", "2_5");
    // The landing ends at 60 + 40 + 40 + 50 = 190, so 220 lies beyond the jump.
    ASSERT_TRUE(RideTo(220));
    EXPECT_EQ(Counted(), 1);
    FallOff();
    Respawn();
    ASSERT_TRUE(RideTo(220));
    EXPECT_EQ(Counted(), 1);
    Restart();
    run->Start();
    EXPECT_EQ(Counted(), 0);
    EXPECT_TRUE(RideToCount(1));
    EXPECT_EQ(run->Crashes(), 0);
}

}  // namespace
