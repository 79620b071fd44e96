/*
 * Scores must reach the leaderboard of their mission, and the rating popup must be remembered as
 * shown once it opens.
 */
#include "engine/ui/Label.h"
#include "game/services/Leaderboards.h"
#include "game/services/RateGame.h"
#include "support/GameTest.h"

namespace KQ {
namespace {

using namespace engine;

using ServicesTest = test::GameTest;

TEST_F(ServicesTest, ScoresGoToTheMissionsBoardIfItHasOne) {
    Leaderboards& leaderboards = Object::Create("Leaderboards").Add<Leaderboards>();
    leaderboards.RecordLeaderboard("1_1", 4200);
    // "editor" stands for a mission without a board; recording its score must be ignored rather
    // than throw.
    EXPECT_NO_THROW(leaderboards.RecordLeaderboard("editor", 1));
    EXPECT_THAT(platform::GetServices().playerServices->BestScores(Catalogue().GetLeaderBoardFromMissionId("1_1")),
                testing::ElementsAre(4200));
}

TEST_F(ServicesTest, TheRatingInvitationCountsAsShownBeforeItIsAnswered) {
    Object& popup = Object::Create("Popup").SetActive(false);
    RateGame& rate = Object::Create("Rate").Add<RateGame>();
    rate._popupInvite = popup;
    rate._detail = popup.CreateChild("Detail").Add<Label>();
    rate._buttonOk = popup.CreateChild("Ok").Add<Label>();

    rate.OpenRateGamePopup();
    EXPECT_TRUE(Store().Load("openedRateGamePopup", false));
    rate.OpenStoreRatePopup();
    // With no store to open, the call leaves one log line and the popup stays up. The flag checked
    // above was saved on opening, so it does not depend on this outcome.
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "no store"), 1);
    EXPECT_TRUE(popup.IsActiveSelf());
}

}  // namespace
}  // namespace KQ
