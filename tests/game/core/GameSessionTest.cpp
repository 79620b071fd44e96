/*
 * Checks what the game session remembers of a player and how it copes with stored records that are
 * out of range, damaged or impossible to write. Most tests change something through GameSession or
 * plant a record directly, start the game again, and compare what comes back. The records in the
 * installation's folder are what carries state from one run to the next. Since the game is started
 * once before each test body, later starts count as further visits.
 */
#include <filesystem>
#include <limits>

#include "engine/render/Screen.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameSession.h"
#include "game/core/Startup.h"
#include "platform/storage/Files.h"
#include "support/InstallTest.h"
#include "support/TestLog.h"

namespace KQ {
namespace {

using testing::ElementsAre;

class GameSessionTest : public test::InstallTest {
protected:
    // Each test thus begins with a new player on the first visit, with the starting equipment
    // already recorded.
    GameSessionTest() { EnsureGameStarted(); }

    static GameSession& Session() { return GameSession::Instance(); }

    // Restart alone does not begin a visit: the session still reports visit 1 until
    // EnsureGameStarted has run, and 2 afterwards. Both steps are needed before looking at
    // reloaded state.
    void PlayAgain() {
        Restart();
        EnsureGameStarted();
    }
};

TEST_F(GameSessionTest, ANewPlayer) {
    // The fixture has already started the game, so this is a repeated Init; the visit count must
    // stay at 1.
    Session().Init();
    EXPECT_EQ(Raw("SessionPlayer"), R"({"_visit":1,"_plays":0})");
    EXPECT_EQ(Raw("recordedQualitySetting"), "3");
    EXPECT_EQ(Raw("recordedFpsSetting"), "1");
    EXPECT_EQ(Raw("ownedBikes"), R"({"bike_1_cross":true})");
    EXPECT_EQ(Raw("ownedWeapons"), R"({"weapon_pistol_1":true})");
    EXPECT_EQ(Raw("ownedSuits"), R"({"1a_civil_mecano_m":true,"1a_civil_mecano_f":true})");
    EXPECT_EQ(Raw("selectedSuit"), R"("1a_civil_mecano_m")");
    // The first mission is open without any record saying so.
    EXPECT_FALSE(Store().Exists("missionsOpen"));
    EXPECT_TRUE(Session().IsMissionOpen("1_0"));
    EXPECT_FALSE(Session().IsMissionOpen("1_1"));
    EXPECT_TRUE(Session().IsFirstPlayFirstSession());
    // Frame rate setting 1 stands for 30 frames per second; setting 4, used in the next test,
    // gives 60.
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 30);
    Session().SetupOwnedDevices();
    EXPECT_EQ(Raw("ownedDevices"), R"({"device_01":true})");

    EXPECT_EQ(Session().GetCurrentBikeIdByRankOrder(), "bike_1_cross");
    EXPECT_EQ(Raw("selectedBikeByRankOrder"), "0");
}

TEST_F(GameSessionTest, EveryChangeOutlastsTheRun) {
    Session().AddNewPlay();
    Session().AddResource("gem", 9);
    Session().RecordUnicIdObject("coin_7");
    Session().AddEventToPoped("intro_1");
    Session().SetRecordedQualitySetting(0);
    Session().SetRecordedFpsSetting(4);
    Session().SetOpenedRateGamePopup();
    Session().BackpackChange();
    Session().ChangeSkinColor();
    Session().AddBikeToOwnedList("bike_4_superMotard");
    // Ranks start at 0 with bike_1_cross; rank 3 is expected to bring back bike_4_superMotard
    // after the restart.
    Session().SetCurrentBikeRankOrder(3);
    Session().AddSuitToOwnedList("1b_civil_adventure_m");
    Session().AddDeviceToOwnedList("device_02");
    // The mission chosen and the mission opened last differ on purpose, so the checks after the
    // restart can tell which of the two each getter follows.
    Session().ChooseMission("1_5");
    Session().AddMissionsOpen("2_0");

    Restart();
    EXPECT_EQ(Session().GetPlayerVisit(), 1);
    EnsureGameStarted();
    Session().InitMissionProgressionLastPosition();
    EXPECT_EQ(Raw("SessionPlayer"), R"({"_visit":2,"_plays":1})");
    EXPECT_EQ(Session().GetPlayerResource("gem"), 9);
    EXPECT_TRUE(Session().IsExistUnicIdObject("coin_7"));
    EXPECT_TRUE(Session().IsEventIdInPopedList("intro_1"));
    EXPECT_EQ(engine::Screen::QualityLevel(), 0);
    EXPECT_EQ(engine::Screen::TargetFrameRate(), 60);
    EXPECT_TRUE(Session().GetOpenedRateGamePopup());
    EXPECT_EQ(Session().GetCurrentBulletCarriedStockByPack(), 50);
    EXPECT_EQ(Session().GetSkinColorId(), 1);
    EXPECT_EQ(Session().GetCurrentBikeId(), "bike_4_superMotard");
    EXPECT_TRUE(Session().CheckSuitIsOwnedById(1));  // although no suit rank was ever stored
    EXPECT_TRUE(Session().CheckDeviceIsOwned("device_02"));
    Session().SetupOwnedDevices();
    EXPECT_FALSE(Session().CheckDeviceIsOwned("device_01")) << "the first device is for a player who has none";
    EXPECT_EQ(Session().GetLastMissionOpened(), "2_0");
    // Positions count from 1: "1_5" is the sixth mission from "1_0", hence 6.
    EXPECT_EQ(Session().GetMissionProgressionLastPosition(), 6);  // of the mission played, not the one opened
}

TEST_F(GameSessionTest, ValuesOutOfRangeCountAsAbsent) {
    // All of these are well-formed JSON, so they pass the parser and have to be caught by the
    // checks on their values. Tables are sifted entry by entry: in missionsOpen the unknown "9_9"
    // goes while "1_1" stays.
    const std::pair<const char*, const char*> records[]{
        {"recordedQualitySetting", "5"},
        {"recordedFpsSetting", "-1"},
        {"helmetStatus", "3"},
        {"gender", "2"},
        {"totalMass", "0"},
        {"selectedBikeByRankOrder", "34"},
        {"upgrade_bike_1_cross_engine", "6"},
        {"suspensionSetting_bike_1_cross", "5"},
        {"lastMissionOpened", R"("9_9")"},
        {"missionsOpen", R"({"9_9":true,"1_1":true})"},
        {"MissionsNotes", R"({"1_0":{"m_rankNote":18}})"},
        {"resources", R"({"coin":12.0})"},
    };
    // The records are planted behind the running session's back, so the game must be started again
    // before they are read.
    for (const auto& [identifier, json] : records) PutRaw(identifier, json);
    PlayAgain();

    for (const auto& [identifier, json] : records)
        EXPECT_GE(test::TakeWarnings(fmt::format("\"{}\"", identifier)), 1) << identifier;
    EXPECT_EQ(Session().GetRecordedQualitySetting(), 3);
    EXPECT_EQ(Session().GetHelmetStatus(), 1);
    EXPECT_EQ(Session().GetCurrentBikeIdByRankOrder(), "bike_1_cross");
    EXPECT_EQ(Session().GetLastMissionOpened(), "1_0");
    EXPECT_TRUE(Session().IsMissionOpen("1_0") && Session().IsMissionOpen("1_1"));
    // The note of 18 was dropped and no other mission has a grade, so there is nothing to average
    // and both parts read "null".
    EXPECT_THAT(Session().GetAgentRanking(), ElementsAre("null", "null"));
    EXPECT_EQ(Session().GetPlayerResource("coin"), 12);
    EXPECT_EQ(Session().GetPlayerResource("gem"), 0);
}

TEST_F(GameSessionTest, ADamagedRecordCostsOnlyWhatItHeld) {
    Session().AddResource("coin", 5);
    // Settling first leaves no write of this session pending that could land on top of the
    // rubbish.
    test::Settle();
    platform::WriteFileAtomically(folder.Path() + "/ownedBikes", "rubbish");
    PlayAgain();
    // A file that cannot be read at all is logged as an error, whereas a readable value out of
    // range gives a warning.
    EXPECT_EQ(test::TakeErrors("ownedBikes"), 1);
    // The lost record counts as absent, so the starting bike is granted again. The coins live in a
    // record of their own and are untouched.
    EXPECT_TRUE(Session().CheckBikeIsOwned("bike_1_cross"));
    EXPECT_EQ(Session().GetPlayerResource("coin"), 5);
}

TEST_F(GameSessionTest, AFailedWriteAtStartUpDoesNotLoseTheState) {
    Session().AddResource("coin", 5);
    test::Settle();
    // A directory with something in it now occupies the temporary name used while saving
    // SessionPlayer, so that write fails while other records can still be saved.
    std::filesystem::create_directories(folder.Path() + "/SessionPlayer.tmp/in-the-way");
    EXPECT_NO_THROW(PlayAgain());
    // The write has to have been tried before its warning can be counted.
    test::Settle();
    EXPECT_EQ(Session().GetPlayerResource("coin"), 5);
    EXPECT_EQ(test::TakeWarnings("SessionPlayer"), 1);

    std::filesystem::remove_all(folder.Path() + "/SessionPlayer.tmp");
    Session().AddResource("coin", 1);  // the next save takes the one that waited with it
    PlayAgain();
    EXPECT_EQ(Session().GetPlayerResource("coin"), 6);
    // The fixture's start is visit 1, the start with the blocked write 2 and the last one 3. Had
    // the blocked write been lost, the last start would have found 1 and stored 2.
    EXPECT_EQ(Raw("SessionPlayer"), R"({"_visit":3,"_plays":0})");
}

TEST_F(GameSessionTest, Resources) {
    // Coins picked up count double, 5 becoming 10, while 5 bullets stay 5.
    Session().RecordPickupItem("coin", 5);
    Session().RecordPickupItem("bullet", 5);
    EXPECT_EQ(Session().GetPlayerResource("coin"), 10);
    EXPECT_EQ(Session().GetPlayerResource("bullet"), 5);
    // Spending more than the player has stops at zero: 10 less 50 gives 0, not -40.
    Session().SpendResource("coin", 50);
    EXPECT_EQ(Session().GetPlayerResource("coin"), 0);
    EXPECT_THROW(Session().AddResource("video", 1), std::runtime_error);
}

TEST_F(GameSessionTest, WinsKeepTheBestOfEachFieldAndGradesAverageDown) {
    // The fields are mission, time, keys, gems and stars. The lower time wins but the higher count
    // does, so the two rides merge into 50, 1, 2 and 3, a result that neither ride had by itself.
    Session().AddMissionsWon({"1_0", 60, 1, 0, 3});
    Session().AddMissionsWon({"1_0", 50, 0, 2, 1});
    // The grades 0, 1 and 3 have a mean of 4/3, which is no whole grade, so the ranking has to
    // settle on one.
    Session().SetLetterNoteByMission("1_0", {.m_rankNote = 0});
    Session().SetLetterNoteByMission("1_1", {.m_rankNote = 1});
    Session().SetLetterNoteByMission("1_2", {.m_rankNote = 3});
    PlayAgain();
    EXPECT_THAT(Session().GetMissionWon("1_0"), testing::FieldsAre("1_0", 50, 1, 2, 3));
    EXPECT_THAT(Session().GetAgentRanking(), ElementsAre("A", "2aff00"));
}

TEST_F(GameSessionTest, ABestTimeThatNoRideTakesIsNoBestAndReplacesNone) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Sets a believable best first. The next two times are lower and would win a plain comparison,
    // so they must be refused before they are compared.
    Session().AddMissionsWon({"1_0", 54, 0, 1, 3});
    Session().AddMissionsWon({"1_0", -1e9f, 0, 1, 2});
    Session().AddMissionsWon({"1_0", 7, 0, 1, 2});  // a tenth of the target time is 7.2 s
    // Comparisons with NaN are false, so a range check has to be worded so that NaN fails it. The
    // result must be 0, meaning no best yet.
    Session().AddMissionsWon({"1_1", nan, 0, 1, 2});
    EXPECT_EQ(Session().GetMissionWon("1_0").m_bestScore, 54);
    EXPECT_EQ(Session().GetMissionWon("1_1").m_bestScore, 0);
    // 80 is more than the 0 stored, yet it is taken, because 0 marks the absence of a time and is
    // not a time to beat.
    Session().AddMissionsWon({"1_1", 80, 0, 1, 2});
    EXPECT_EQ(Session().GetMissionWon("1_1").m_bestScore, 80);

    // As a damaged record, or an earlier version, left it.
    PutRaw("missionsWon", R"({"1_2":{"m_ref":"1_2","m_bestScore":-1e9,"m_gemCollected":1,"m_starWon":3},)"
                          R"("1_3":{"m_ref":"1_3","m_bestScore":70,"m_starWon":9}})");
    PlayAgain();
    // One warning for each damaged entry. Only the bad field is reset: "1_2" keeps its gem and
    // stars without a time, and "1_3" keeps its 70 s while the 9 stars become 0.
    EXPECT_EQ(test::TakeWarnings("missionsWon"), 2);
    EXPECT_THAT(Session().GetMissionWon("1_2"), testing::FieldsAre("1_2", 0, 0, 1, 3));
    EXPECT_THAT(Session().GetMissionWon("1_3"), testing::FieldsAre("1_3", 70, 0, 0, 0));
    Session().AddMissionsWon({"1_2", 65, 0, 1, 3});
    EXPECT_EQ(Session().GetMissionWon("1_2").m_bestScore, 65);
}

TEST_F(GameSessionTest, ADamagedListOfOpenMissionsClosesNeitherTheLastOpenedNorAWonOne) {
    Session().AddMissionsOpen("1_1");
    Session().AddMissionsOpen("1_2");
    Session().AddMissionsWon({"1_1", 80, 0, 1, 2});
    test::Settle();
    platform::WriteFileAtomically(folder.Path() + "/missionsOpen", "rubbish");
    PlayAgain();
    EXPECT_EQ(test::TakeErrors("missionsOpen"), 1);
    EXPECT_EQ(Session().GetLastMissionOpened(), "1_2");
    // With the list gone, "1_1" is open because it was won, and "1_2" because it is the last one
    // opened; both facts are kept outside the damaged record.
    EXPECT_TRUE(Session().IsMissionOpen("1_1") && Session().IsMissionOpen("1_2"));
}

TEST_F(GameSessionTest, OpeningAnOpenMissionChangesNothing) {
    Session().AddMissionsOpen("1_1");
    // "1_0" is open from the start, so adding it again must not make it the last opened.
    Session().AddMissionsOpen("1_0");
    EXPECT_EQ(Session().GetLastMissionOpened(), "1_1");
}

TEST_F(GameSessionTest, TheChosenMissionSaysWhichVehiclesItAllows) {
    Session().ChooseMission("1_4");
    EXPECT_TRUE(Session().GetSelectedMissionBikeCategoriesGrants("atv"));
    EXPECT_FALSE(Session().GetSelectedMissionBikeCategoriesGrants("jetSki"));
    EXPECT_TRUE(Session().GetCurrentMissionNeedAmmo());
    // Choosing another mission turns both answers round, so they have to follow the current choice
    // and not a cached one.
    Session().ChooseMission("editorWater");
    EXPECT_FALSE(Session().GetSelectedMissionBikeCategoriesGrants("atv"));
    EXPECT_TRUE(Session().GetSelectedMissionBikeCategoriesGrants("jetSki"));
}

TEST_F(GameSessionTest, UpgradesAreStoredByItemAndPart) {
    // Both are filled in by the calls below with what was found in the identifier.
    int level = 0;
    std::string part;
    Session().AddBikeUpgradeToOwnedList("upgrade_bike_1_cross_engine_3", level, part);
    EXPECT_THAT(std::pair(level, part), testing::Pair(3, "engine"));
    // The part "wu_mag" has an underscore itself, so cutting at the last underscores is not
    // enough: the weapon's name has to be told from the part's.
    Session().AddWeaponUpgradeToOwnedList("upgrade_weapon_pistol_1_wu_mag_2", level, part);
    EXPECT_THAT(std::pair(level, part), testing::Pair(2, "wu_mag"));
    // The record is named after the identifier without its level, and the level is the value, so a
    // part has one record however often it is upgraded.
    EXPECT_EQ(Raw("upgrade_weapon_pistol_1_wu_mag"), "2");
    // An identifier that does not end in a level is refused.
    EXPECT_THROW(Session().AddBikeUpgradeToOwnedList("upgrade_bike_1_cross_engine", level, part), std::runtime_error);

    Session().AddBikeUpgradeToOwnedList("upgrade_bike_1_cross_wheel_5", level, part);
    Session().AddBikeUpgradeToOwnedList("upgrade_bike_1_cross_paint_1", level, part);
    // Engine level 3 and wheel level 5 make 8; the paint level is not counted.
    EXPECT_EQ(Session().GetCurrentBikeUpgradesAmount(), 8);

    PlayAgain();
    // The percentages are added up and applied once, not one after the other: 13.05 percent on top
    // of 350 gives 395.675.
    EXPECT_FLOAT_EQ(CurrentBikeDatas::Instance().GetCurrentBikeDatas().m_speedMax, 350 * (1 + (4 + 8 + 1.05f) / 100));
    EXPECT_FLOAT_EQ(CurrentBikeDatas::Instance().GetupCurrentWeaponDatas().m_maxAmmo, 6.6f);
}

TEST_F(GameSessionTest, ASuitRankMeansTheSameSuitForEitherGender) {
    Session().SetCurrentSuitRankOrder(2);
    Session().ChangeGender();
    // The suits in GameDatas belong to one gender at a time, so they are set up again after the
    // change; from then on the other gender's identifiers are unknown and throw.
    GameDatas::Instance().SetupSuits();
    EXPECT_EQ(Session().GetCurrentSuitIdByRankOrder(), "1c_civil_everydayLeather_f");
    EXPECT_THROW(GameDatas::Instance().GetSuitDatas("1a_civil_mecano_m"), std::runtime_error);

    PlayAgain();
    EXPECT_EQ(Session().GetCurrentSuitId(), "1a_civil_mecano_f");  // the one browsed to was never bought
}

TEST_F(GameSessionTest, MassesFollowTheEquipmentAndReachTheMenus) {
    // Records the total that the session reports at the moment of the callback, which shows that
    // the new mass is in place before the menu is told.
    struct Menu : ItemMenu {
        float shown = 0;
        void UpdateMassTf() override { shown = GameSession::Instance().GetTotalMass(); }
    };
    // The sum is 198. Its parts are whole or half numbers, which floats hold exactly, so comparing
    // with plain equality works here.
    EXPECT_EQ(Session().GetTotalMass(), 120 + 70 + 2.5f + 4 + 1.5f);
    // The helmet starts at level 1, so two changes lead to 2 and then round to 0. Without a helmet
    // the rider's 78 falls by 1.5 to the 76.5 checked below.
    for (const int level : {2, 0}) {
        Session().HelmetChange();
        EXPECT_EQ(Session().GetHelmetStatus(), level);
    }
    EXPECT_EQ(Session().GetRiderEquipedMass(), 76.5f);

    Session().SetCurrentBikeId("bike_22_atv");
    // No menu is registered yet, and the bike's mass stays at the former bike's 120. Once one is
    // registered, the same call brings in the new bike's 170.
    Session().UpdateAllMass();
    EXPECT_EQ(Session().GetBikeMass(), 120);
    Menu& menu = engine::Object::Create("Garage").Add<Menu>();
    Session().SetBasecampBikesManager(menu);
    Session().UpdateAllMass();
    EXPECT_EQ(menu.shown, 170 + 76.5f);
}

}  // namespace
}  // namespace KQ
