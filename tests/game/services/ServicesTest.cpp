#include "engine/scene/Templates.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/core/GameConf.h"
#include "game/services/AdsWithProvider.h"
#include "game/services/Leaderboards.h"
#include "game/services/RateGame.h"
#include "support/GameTest.h"

namespace KQ {
namespace {

using namespace engine;
using platform::VideoReel;

class AdsTest : public test::GameTest {
protected:
    AdsTest() {
        RegisterTemplate(platform::LocalRewardedVideo::ScreenTemplate, [](Object& root) { root.Add<VideoReel>(); });
        ads._respawn = [this] { ++respawns; };
        ads._showMessage = [this](const std::string& text) { message = text; };
    }

    AdsWithProvider& ads = AdsWithProvider::Instance();
    int respawns = 0;
    std::string message;
};

TEST_F(AdsTest, AVideoWatchedToItsEndBuysOneRespawnEvenWhilePaused) {
    Time::SetScale(0);
    ads.OpenVideoByUser_respawnByAd("respawn", 1);
    ads.OpenVideoByUser_respawnByAd("respawn", 1);
    RunFor(4.9f);
    EXPECT_EQ(respawns, 0);
    RunFor(1);
    EXPECT_EQ(respawns, 1);
    EXPECT_TRUE(ads.IsRewardedVideoAvailable());
}

TEST_F(AdsTest, ClosedEarlyOrOfflineItBuysNothing) {
    ads.OpenVideoByUser_respawnByAd("respawn", 1);
    RunFor(2);
    FindOfType<VideoReel>()->Close();
    RunFor(6);

    platform::GetServices().networkReachable = false;
    ads.OpenVideoByUser_respawnByAd("respawn", 1);
    RunFor(6);
    EXPECT_EQ(message, Tr("noConnexion"));
    EXPECT_EQ(respawns, 0);
}

TEST_F(AdsTest, TheExtraVictoryRewardCountsTwice) {
    Store().Save("GameConfDatas",
                 GameConfDatas{._additionalRewardVictory = "on", ._additionalRewardVictory_a = "40|2"});
    GameConf::Instance().ComputeDatas();
    ads.RewardVictoryAdditionalReward();
    EXPECT_EQ(Session().GetPlayerResource("coin"), 80);
    EXPECT_EQ(Session().GetPlayerResource("gem"), 4);
}

using ServicesTest = test::GameTest;

TEST_F(ServicesTest, ScoresGoToTheMissionsBoardIfItHasOne) {
    Leaderboards& leaderboards = Object::Create("Leaderboards").Add<Leaderboards>();
    leaderboards.RecordLeaderboard("1_1", 4200);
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
    EXPECT_EQ(test::TakeLogLines(LogLevel::Info, "no store"), 1);
    EXPECT_TRUE(popup.IsActiveSelf());
}

}  // namespace
}  // namespace KQ
