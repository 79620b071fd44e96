/*
 * Plays the camp around the item screens: tutorial, mission map, checks before a launch, shop,
 * settings, and the way through a mission and back. The tests prepare the state, let the camper
 * arrive, and then read texts, buttons and balances. Missions that must really load get a small
 * generated map through UseMap, registered before the launch that needs it. Several tests restart
 * midway to tell what is saved from what lasts for one visit.
 */
#include "content/levels/LevelBuilder.h"
#include "engine/scene/Find.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/basecamp/BuyProduct.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/run/MissionBriefPanel.h"
#include "playtest/rider/MissionRun.h"
#include "support/BasecampTest.h"

namespace test {
using namespace engine;
using playtest::Player;

namespace {

/// In place of a mission's own map.
void UseMap(const std::string& scene, const std::string& pieces = R"({"flat": 40})") {
    // The level is built when the scene loads, long after this function has returned, so `pieces`
    // is captured by value. A piece that the builder refuses therefore fails at the launch, not
    // here.
    Scenes().Register(scene, [pieces] {
        content::BuildLevel("test.json",
                            R"({"setting": "factory", "track": [{"start": 20}, )" + pieces + R"(, {"finish": 60}]})");
    });
}

}  // namespace

using Tutorial = BasecampTest;

TEST_F(Tutorial, TeachesTheOutfitOnceStepByStep) {
    camper->Arrive();
    for (const std::string step : {"gender", "skinColor", "backpack", "helmet", "suit", "mission"}) {
        // The steps must come in this order, each within 8.1 seconds of the one before. The
        // assertion ends the test at the first that is missing, instead of waiting for all the
        // rest.
        ASSERT_TRUE(Hands().WaitUntil([&] { return SeesText("tutorialBc_suit_" + step); }, 8.1f)) << step;
        EXPECT_TRUE(FindByName("tutorialBc_suit_" + step)) << "no arrow for " << step;
    }
    // Gives the last step time to run out, so that the restart finds the tutorial finished.
    Hands().Wait(6.1f);
    Restart();
    camper->Arrive();
    EXPECT_TRUE(Player::CanPress("CloseBrief")) << "it opens on the map, with the story's opening";
}

TEST_F(Tutorial, GivesWayToTheNextScreenWaitsForTheStoryAndGoesOnAtTheNextVisit) {
    camper->Arrive();
    Hands().Wait(1);
    ASSERT_TRUE(SeesText("tutorialBc_suit_gender"));
    Hands().Tap("Missions");
    // The story's brief covers the map, and the map's tutorial must wait behind it: after ten
    // seconds its first step is still to come.
    Hands().Wait(10);
    Hands().Tap("CloseBrief");
    Hands().Wait(1.1f);
    EXPECT_TRUE(SeesText("tutorialBc_mission_missionEntry"));
    Hands().Tap("Map/1_0");
    Hands().Wait(1.1f);
    EXPECT_TRUE(SeesText("tutorialBc_bike_choseBike"));

    Restart();
    camper->Arrive();
    Hands().Wait(1);
    // The first step was seen and the second cut off by leaving the screen, so the next visit
    // starts with the second.
    EXPECT_TRUE(SeesText("tutorialBc_suit_skinColor"));
}

using MissionMap = BasecampTest;

TEST_F(MissionMap, SelectsOnlyWhatIsOpenAndGoesOnAtTheSecondPress) {
    State().AddMissionsOpen("1_1");
    camper->Arrive();
    camper->OpenMap();
    // The rows build on one another. A press on the closed 1_2 leaves 1_1 chosen, and the last row
    // chooses 1_1 again, which makes the press after the loop its second.
    for (const auto& [pressed, chosen] :
         {std::pair{"1_2", "1_1"}, {"1_0", "1_0"}, {"editor", "editor"}, {"1_1", "1_1"}}) {
        Hands().Tap(std::string("Map/") + pressed);
        EXPECT_EQ(State().GetActualMissionId(), chosen);
        EXPECT_FALSE(Player::CanPress("Go"));
    }
    EXPECT_TRUE(Player::Sees("Finish under <b>110</b> seconds"));
    Hands().Tap("Map/1_1");
    EXPECT_TRUE(Hands().WaitFor("Go"));
}

TEST_F(MissionMap, TellsAChapterAndInvitesToRateOnlyOnceAndShowsTheLastMissionsBrief) {
    State().AddMissionsWon({.m_ref = "2_9"});
    State().AddMissionsOpen("3_0");
    // Both visits play the same taps. The invitation and the chapter's text may appear on the
    // first alone, the mission's own brief on both.
    for (const bool isFirstVisit : {true, false}) {
        camper->Arrive();
        EXPECT_EQ(Player::CanPress("RateGame/Close"), isFirstVisit);
        if (isFirstVisit) Hands().Tap("RateGame/Close");
        Hands().Tap("Missions");
        Hands().Wait(0.1f);
        EXPECT_EQ(Player::Sees("The cargo plane vanishes"), isFirstVisit);
        camper->Choose("3_0");
        EXPECT_TRUE(Player::Sees("The signal faded"));
        EXPECT_FALSE(Player::CanPress("Go"));
        Restart();
    }
}

TEST_F(MissionMap, TellsAndShowsATestMissionLikeAnyOther) {
    camper->Arrive();
    camper->OpenMap();
    for (const auto& [mission, title] : {std::pair{"editor", "Editor"}, {"editorWater", "Test Basin"}}) {
        Hands().Tap(std::string("Map/") + mission);
        Hands().Tap("Brief");
        const Ref<KQ::MissionBriefPanel> brief = FindOfType<KQ::MissionBriefPanel>();
        ASSERT_TRUE(brief) << mission;
        EXPECT_EQ(brief->_popupMissionBriefTitleTf->_text, title);
        EXPECT_FALSE(brief->_popupMissionBriefTf->_text.empty()) << mission;
        EXPECT_TRUE(brief->_illustration->IsEnabled()) << mission << " has no picture";
        // The brief has to go before the next mission on the map can be tapped.
        Hands().Tap("CloseBrief");
    }
}

TEST_F(MissionMap, IsScrolledWhereItIsSent) {
    camper->Arrive();
    camper->OpenMap();
    const Ref<KQ::BasecampMissionsManager> map = FindOfType<KQ::BasecampMissionsManager>();
    const Vec3 place(-420, 0, 0);
    map->PlaceScreenOnSelectedButtonTween(place);
    // Compared at once and exactly, with no frame in between, so the content must be in place when
    // the call returns.
    EXPECT_TRUE(map->_map->_content->LocalPosition() == place);
}

using LaunchChecks = BasecampTest;

TEST_F(LaunchChecks, AskForAmmunitionAndThenAboutTheRecommendedBike) {
    State().AddMissionsOpen("1_4");
    State().AddResource("coin", 250);
    State().AddResource("bullet", 20);
    UseMap("map4");
    camper->Arrive();
    camper->Choose("1_4");
    EXPECT_FALSE(camper->Launch());
    EXPECT_TRUE(SeesText("needMoreAmmo"));
    // Closes the notice about ammunition, which would otherwise be in the way of the shop.
    Hands().Press(Key::Escape);

    ASSERT_TRUE(camper->BuyPack("bullet", "shoppack27"));
    // Tapped directly, because this press is to meet the second question instead of starting the
    // mission: ammunition is asked about first, the bike after it.
    Hands().Tap("Go");
    Hands().Wait(1);
    EXPECT_TRUE(IsInBasecamp() && Player::Sees("The agency recommends"));
    // Enter accepts the bike as it is, and the launch goes on without another press of Go.
    Hands().Press(Key::Enter);
    EXPECT_TRUE(Hands().WaitUntil([] { return Scenes().CurrentScene() == "map4"; }, 1));
}

TEST_F(LaunchChecks, RefuseAVehicleThatTheMissionBars) {
    camper->Arrive();
    camper->Choose("editorWater");
    EXPECT_FALSE(camper->Launch());
    // The text tells this refusal from the other reasons for which a launch can fail.
    EXPECT_TRUE(SeesText("missionOn_water"));
}

TEST_F(LaunchChecks, LeaveBehindAWeaponAndASuitThatWereOnlyLookedAt) {
    UseMap("map0");
    State().ChooseMission("2_0");
    State().SetMissionProgressionLastPosition();  // so that more is on show
    camper->Arrive();
    // Taken before anything else is tried on, since the mass must be back at this value after the
    // launch.
    const float ownMass = State().GetTotalMass();
    const KQ::CurrentBikeDatas& loadout = KQ::CurrentBikeDatas::Instance();
    // A first visit opens on the outfits, so the arrow can be reached without a tap on Outfit.
    Hands().Tap("NextSuit");
    Hands().Tap("Weapons");
    Hands().Tap("NextWeapon");
    // Shows that looking at a weapon does put it into the loadout; otherwise the check after the
    // launch would prove nothing.
    ASSERT_NE(loadout.GetEquippedWeapon()->m_ref, "weapon_pistol_1");
    camper->Choose("1_0");
    ASSERT_TRUE(camper->Launch());
    EXPECT_EQ(loadout.GetEquippedWeapon()->m_ref, "weapon_pistol_1");
    // The id ends in the rider's gender, which does not matter here.
    EXPECT_TRUE(loadout.GetEquippedSuit()->m_ref.starts_with("1a_civil_mecano"));
    EXPECT_EQ(State().GetTotalMass(), ownMass);
}

TEST_F(LaunchChecks, LeaveAWorkingBasecampWhenTheMapIsRefused) {
    UseMap("map0", R"({"teleport": 5})");
    camper->Arrive();
    camper->Choose("1_0");
    EXPECT_FALSE(camper->Launch());
    EXPECT_EQ(TakeErrors("teleport"), 1);
    EXPECT_TRUE(SeesText("ui_missionUnavailable"));
    Hands().Tap("Message/Ok");
    // An upgrade and then a launch with a sound map under the same scene name show that the failed
    // load left the camp usable.
    EXPECT_TRUE(camper->UpgradeBike("engine"));
    UseMap("map0");
    EXPECT_TRUE(camper->Launch());
}

using Shop = BasecampTest;

TEST_F(Shop, ChargesAndDeliversOnlyWhatThePlayerCanPay) {
    State().AddResource("coin", 99);
    State().AddResource("gem", 100);
    camper->Arrive();
    // Being refused must change neither balance, and the alert for missing fuel stays on.
    EXPECT_FALSE(camper->BuyPack("fuel", "shoppack33"));
    EXPECT_TRUE(SeesText("NotEnoughResources"));
    EXPECT_EQ(Owned("coin"), 99);
    EXPECT_EQ(Owned("jerrycan"), 0);
    const KQ::Basecamp& camp = *FindOfType<KQ::Basecamp>();
    EXPECT_TRUE(camp._fuelAlert->IsActiveSelf());

    EXPECT_TRUE(camper->BuyPack("coin", "shoppack01"));
    EXPECT_TRUE(camper->BuyPack("fuel", "shoppack33"));
    EXPECT_EQ(Owned("gem"), 0);
    EXPECT_EQ(Owned("jerrycan"), 10);
    // From 99 to 1999: what the coin pack brought in, less the price of the fuel, comes to 1900.
    EXPECT_TRUE(Player::Sees("1999")) << "coins count twice";
    EXPECT_FALSE(camp._fuelAlert->IsActiveSelf());
}

TEST_F(Shop, NeitherListsNorChargesAPackThatItCannotGrant) {
    State().AddResource("coin", 1);
    State().AddResource("gem", 100);
    camper->Arrive();
    Hands().Tap("Shop");
    // Inactive objects are searched too, so the pack must be absent from the list and not just
    // hidden.
    EXPECT_FALSE(FindByName("shoppack30", Include::Inactive));
    // Called directly, as there is no button to press. It must fail before the gems are taken.
    EXPECT_ANY_THROW(KQ::BuyProduct::GiveProduct("shoppack30", true));
    EXPECT_EQ(Owned("gem"), 100);
}

TEST_F(Shop, ARefusalDuringTheFadeOfTheLastIsShownInFull) {
    camper->Arrive();
    // The second refusal comes 5 seconds after the first, while that one fades. If the old fade
    // ran on, it would take the new notice away within the 2.5 seconds that follow.
    for (const float wait : {5.f, 2.5f}) {
        ASSERT_FALSE(camper->BuyPack("coin", "shoppack01"));
        Hands().Wait(wait);
    }
    EXPECT_TRUE(SeesText("NotEnoughResources"));
    Hands().Wait(4);
    EXPECT_FALSE(SeesText("NotEnoughResources"));
}

TEST_F(BasecampTest, AChangeOfLanguageReloadsItWithoutASecondGift) {
    camper->Arrive();
    // Balances of a new player, welcome gift included. The coins are compared again after the
    // reload, where a second gift would raise them.
    EXPECT_EQ((std::array{Owned("coin"), Owned("bullet"), Owned("gem"), Owned("jerrycan")}),
              (std::array{151.f, 101.f, 26.f, 6.f}));
    Hands().Tap("Settings");
    Hands().Tap("Language");
    Hands().Tap("French");
    Hands().Wait(2);
    camper->OpenMap();
    EXPECT_TRUE(Player::Sees("JOUER") && Player::Sees("Armes"));
    EXPECT_EQ(Owned("coin"), 151);
}

TEST_F(BasecampTest, AWinOpensTheNextMissionAndIsKeptOverARestart) {
    camper->Arrive();
    camper->Choose("1_0");
    EXPECT_FALSE(FindOfType<KQ::Basecamp>()->_agentRankingButton->IsActiveSelf());
    // Bought before the ride so that its level, too, can be looked for after the restart.
    ASSERT_TRUE(camper->UpgradeBike("engine"));
    ASSERT_TRUE(camper->Launch());
    ASSERT_TRUE(playtest::MissionRun(*session).Play());
    camper->Return();
    // Read after the return, so the mission's reward is in it and must survive the restart.
    const float coins = Owned("coin");

    Restart();
    camper->Arrive();
    camper->OpenMap();
    EXPECT_EQ(State().GetActualMissionId(), "1_1");
    EXPECT_EQ(Owned("coin"), coins);
    EXPECT_EQ(State().GetUpgradeLevel("bike_1_cross", "engine"), 1);
    EXPECT_EQ(FindByName("1_0")->FindChild("Stars")->Get<Image>()->_sprite, "Ui/Images/stars-button-3");
    Hands().Tap("Ranking");
    EXPECT_TRUE(SeesText("agentRanking_" + State().GetAgentRanking()[0]));
}

}  // namespace test
