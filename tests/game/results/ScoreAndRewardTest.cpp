/*
 * Finished rides are turned into points, stars, a grade, stored records and rewards, and these
 * tests check the results. One table test calls the objective formula directly; the others finish
 * a drill and then read the results screen, the saved state or the player's balance. Settings and
 * old saves go in before the drill begins. The results screen fills in over several seconds, so
 * its final picture needs a wait, while records and rewards can be read straight after the finish.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameDatas.h"
#include "game/results/HolderScoreSubNumber.h"
#include "game/results/ScoreAndReward.h"
#include "platform/Services.h"
#include "support/DrillTest.h"

namespace KQ {
namespace {

using namespace engine;
using namespace playtest;

class ScoreAndRewardTest : public test::DrillTest {
protected:
    static constexpr const char* SixCoins = R"({"coin": 20, "count": 6})";
    static constexpr float WholeShow = 13;  ///< seconds

    static float Owned(const char* resource) { return State().GetPlayerResource(resource); }
    static const Mission& FirstMission() { return GameDatas::Instance().GetMission("1_0"); }

    // An image counts only if it is visible and carries the won sprite, so a visible star with
    // another sprite adds nothing.
    static int StarsShown() {
        return static_cast<int>(std::ranges::count_if(Results()._stars, [](const Ref<Image>& star) {
            return star->IsActiveAndEnabled() && star->_sprite.ends_with("starwin-big");
        }));
    }

    void Replay() {
        player.Tap("Replay");
        drill::Start(player);
    }
};

// With 300 for 18 units, one unit is worth 16.666..., which a float holds slightly too low; 15
// units are then cut to 249, where multiplying first would give 250. An amount of 0 gives 0 points
// rather than a division by zero, and so does a rate of zero or less.
TEST(ObjectiveRow, SharesTheRateOutBetweenTheUnitsBeforeItCountsThem) {
    const struct {
        float rate;
        int amount, success, points;
    } rows[] = {
        {300, 3, 3, 300},  {300, 3, 2, 200},   {300, 7, 3, 128},   {300, 18, 18, 300}, {300, 18, 15, 249},
        {300, 18, 9, 150}, {300, 36, 27, 224}, {300, 36, 30, 249}, {300, 54, 45, 249}, {300, 60, 59, 295},
        {300, 0, 0, 0},    {0, 5, 5, 0},       {-300, 5, 5, 0},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(MainObjectivePoints(row.rate, row.amount, row.success), row.points)
            << row.success << " of " << row.amount << " at " << row.rate;
    }
}

TEST_F(ScoreAndRewardTest, ACleanRunWinsThreeStarsItsRewardsAndTheNextMission) {
    BeginDrill({.features = SixCoins});
    drill::RideUntil(player, [] { return Display().IsVictory(); });
    // Read after the victory but before the results pay out, so the coins picked up on the track
    // are not mistaken for the reward.
    const float coins = Owned("coin");
    const float gems = Owned("gem");
    drill::Finish(player);
    player.Wait(WholeShow);

    const float time = Results().GetFinalRaceTime();
    // Each term is cut to a whole number by itself. Fuel worth 50.5 and time worth 1174.5 give 50
    // + 1174 = 1224, while a single cut of their sum would give 1225.
    const int score = static_cast<int>(100 * Display().GetFuelLeftPercent()) + static_cast<int>(100 * (72 - time)) +
                      6 * 7 * GameDatas::Instance().Get_terrainResourceSynchMonetisation_coin_perm() + 300;
    EXPECT_EQ(Results()._tfNumberScore->_text, std::to_string(score));
    EXPECT_THAT(platform::GetServices().playerServices->BestScores("mission_1_0"), testing::ElementsAre(score));
    EXPECT_EQ(StarsShown(), 3);
    EXPECT_EQ(State().GetMissionWon("1_0").m_starWon, 3);
    EXPECT_EQ(State().GetLetterNoteByMission("1_0").m_noteLetter, "A+");
    EXPECT_EQ(SaveAndLoad::Instance().Load("bestRaceTime_1_0", 0.f), time);
    EXPECT_EQ(Owned("coin"), coins + 2 * FirstMission().m_coinReward);
    EXPECT_EQ(Owned("gem"), gems + 2 * FirstMission().m_gemReward);
    EXPECT_TRUE(State().IsMissionOpen("1_1"));
    EXPECT_TRUE(Player::Sees(Tr("missionUnlocked")));
    EXPECT_FALSE(Results()._bonusNotice->IsActiveSelf());
}

class ImpossibleBestTime : public ScoreAndRewardTest, public testing::WithParamInterface<float> {};

// The saved records are lower than the ride's time, so a plain rule of keeping the lowest would
// hold on to them. The ride must replace them, and the mission's best score becomes that same
// time.
TEST_P(ImpossibleBestTime, GivesWayToTheRide) {
    SaveAndLoad::Instance().Save("bestRaceTime_1_0", GetParam());
    BeginDrill({.features = SixCoins});
    drill::Finish(player);
    const float time = Results().GetFinalRaceTime();
    EXPECT_EQ(SaveAndLoad::Instance().Load("bestRaceTime_1_0", 0.f), time);
    EXPECT_EQ(State().GetMissionWon("1_0").m_bestScore, time);
}

// Below zero, and 7 s where the target is 72 s.
INSTANTIATE_TEST_SUITE_P(, ImpossibleBestTime, testing::Values(-1e9f, 7.f));

TEST_F(ScoreAndRewardTest, AWorseReplayLosesStarsButKeepsTheRecordsAndGrantsNoGems) {
    // -1 lifts the crash limit, so each respawn in the loop below is free.
    Configure({._lastCheckpointSpawnCrashLimit = -1});
    BeginDrill({.length = 300, .features = R"({"coin": 200, "count": 4})"});
    drill::Finish(player);
    const float best = Results().GetFinalRaceTime();
    const float gems = Owned("gem");

    Replay();
    // The <= makes one crash more than the star allows: with a limit of 2 the loop runs 3 times.
    for (int crash = 0; crash <= FirstMission().m_crashMaxForStar; ++crash) {
        drill::Crash(player);
        player.Tap("Respawn");
    }
    // Pushes the time past the 72 s target; a ride of 92.5 s would cost -5 * 20.5, cut to -102.
    player.Wait(70);
    drill::Finish(player);
    player.Wait(WholeShow);

    EXPECT_EQ(StarsShown(), 0);
    EXPECT_EQ(Results().GetPenatyCrash(), -20);
    EXPECT_EQ(Results().GetPenatyObjective(), -10);
    EXPECT_EQ(Results().GetPenatyTime(), static_cast<int>(-5 * (Results().GetFinalRaceTime() - 72)));
    // The stored stars, best time and grade still come from the first run, although the screen
    // shows no star for this one.
    EXPECT_EQ(State().GetMissionWon("1_0").m_starWon, 2);
    EXPECT_EQ(State().GetMissionWon("1_0").m_bestScore, best);
    EXPECT_EQ(State().GetLetterNoteByMission("1_0").m_noteNum, 170);
    EXPECT_EQ(Owned("gem"), gems);
}

TEST_F(ScoreAndRewardTest, AReplayEndsTheShowOfTheResults) {
    Configure({._additionalRewardVictory = "on", ._additionalRewardVictory_a = "40|2"});
    BeginDrill({.features = SixCoins});
    drill::Finish(player);
    player.Wait(1);
    player.Tap("Replay");
    const std::string shown = Results()._tfNumberScore->_text;
    player.Wait(WholeShow);
    EXPECT_FALSE(FindOfType<HolderScoreSubNumber>(Include::Inactive));
    EXPECT_EQ(Results()._tfNumberScore->_text, shown);
    EXPECT_EQ(Results()._noteABCDEFTf->_text, "");
    EXPECT_FALSE(Results()._rewardPopup->IsActiveSelf());
}

TEST_F(ScoreAndRewardTest, TheExtraRewardIsGrantedOnceAndCountsTwice) {
    Configure({._additionalRewardVictory = "on", ._additionalRewardVictory_a = "40|2"});
    BeginDrill();
    drill::Finish(player);
    const float coins = Owned("coin");
    const float gems = Owned("gem");
    player.Wait(WholeShow);
    player.Tap("ExtraReward");
    // The setting "40|2" stands for 40 coins and 2 gems, and both are doubled when granted: 80 and
    // 4.
    EXPECT_EQ(Owned("coin"), coins + 80);
    EXPECT_EQ(Owned("gem"), gems + 4);
    EXPECT_FALSE(Player::CanPress("ExtraReward"));
    EXPECT_TRUE(Results()._rewardPopupCoche->IsActiveSelf());
}

TEST_F(ScoreAndRewardTest, AMissedObjectiveCanKeepTheNextMissionLocked) {
    Configure({._unlockMissionWithObjectives = true});
    BeginDrill();
    drill::Finish(player);
    EXPECT_FALSE(State().IsMissionOpen("1_1"));
    EXPECT_TRUE(Player::Sees(Tr("missionLocked")));
}

TEST_F(ScoreAndRewardTest, ABonusMissionOpensNothing) {
    BeginDrill({.mission = "1_4_bonus"});
    drill::Finish(player);
    EXPECT_EQ(State().GetLastMissionOpened(), "1_0");
    EXPECT_FALSE(State().IsMissionOpen(""));
    EXPECT_FALSE(Player::Sees(Tr("missionUnlocked")));
    // This needs the notice's parents to be active as well, which IsActiveSelf would not tell.
    EXPECT_TRUE(Results()._bonusNotice->IsActiveInHierarchy()) << "a hole facing the grade";
}

}  // namespace
}  // namespace KQ
