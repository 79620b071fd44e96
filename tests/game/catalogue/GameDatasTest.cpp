/*
 * Pins down the game's tables of bikes, weapons, suits, missions, packs, upgrades and paints, and
 * the lookups built on them. Whole tables are checked by row counts, end rows and sums, while a
 * sample of rows is compared value by value. Prices have three columns, a, b and c, and the
 * monetization model picks the one that applies. Later tests check the parts that depend on state:
 * the stored selection, the saved model and the chosen mission.
 */
#include "engine/scene/Strings.h"
#include "game/catalogue/TableRows.h"
#include "game/core/GameConf.h"
#include "support/GameTest.h"

namespace KQ {
namespace {

using engine::Rgb;
using testing::ElementsAre;

class GameDatasTest : public test::GameTest {
protected:
    // The model is saved first, and then GameConf computes its data from it, so the lookups that
    // follow go by the new model.
    static void UseModel(const char* model) {
        Store().Save("GameConfDatas", GameConfDatas{._monetizationModel = model});
        GameConf::Instance().ComputeDatas();
    }
};

/// Coins, gems, videos.
std::array<int, 3> CountPrices(const auto& table, const char* model) {
    // Reading a missing key of the map adds it with 0, so a resource that no row uses is reported
    // as 0 instead of failing.
    std::map<std::string, int> counts;
    for (const auto& [id, row] : table) ++counts[row.PriceIn(model).resource];
    return {counts["coin"], counts["gem"], counts["video"]};
}

// The count and the ids at both ends catch a lost, added or misplaced row there without listing
// the whole table. The first id also labels a wrong count.
void ExpectRows(const auto& table, size_t count, const char* first, const char* last) {
    EXPECT_EQ(table.size(), count) << first;
    EXPECT_EQ(table.front().first, first);
    EXPECT_EQ(table.back().first, last);
}

TEST_F(GameDatasTest, EveryTableIsWholeAndInOrder) {
    Catalogue().Init();
    ExpectRows(Catalogue().GetBikeList(), 34, "bike_1_cross", "bike_34_hoverbike");
    ExpectRows(Catalogue().GetWeaponList(), 32, "weapon_pistol_1", "weapon_launcher_3");
    ExpectRows(Catalogue().GetSuitList(), 6, "1a_civil_mecano_m", "1f_civil_everyday1_m");
    ExpectRows(Catalogue().GetMissionList(), 22, "editor", "3_0");
    ExpectRows(Catalogue().GetShopPackList(), 21, "shoppack01", "shoppack38");
    ExpectRows(Catalogue().GetBikeUpgradeList(), 1355, "upgrade_bike_1_cross_frame_1",
               "upgrade_bike_34_hoverbike_paint_5");
    ExpectRows(Catalogue().GetWeaponUpgradeList(), 800, "upgrade_weapon_pistol_1_wu_frame_1",
               "upgrade_weapon_launcher_3_wu_mecanism_5");
    // 252 rows make seven paints, 0 to 6, for each of 36 bikes, although the bike list ends at 34.
    ExpectRows(Catalogue().GetPaintList(), 252, "paint_bike_1_cross_0", "paint_bike_36_hoverbike_6");
    ExpectRows(Catalogue().GetPhysicMaterialList(), 286, "wheel_cross_soil_friction",
               "wheel_hoverbike_wood_bounciness");
    EXPECT_EQ(Catalogue().GetPhysicMaterialWheel("wheel_enduro_metal_friction"), 19.4f);

    // The lookups differ in how they report an unknown id: GetMissionDatas returns null, while the
    // two below it throw. A caller of the first has to test the result. The last id looks regular,
    // but the first bike has no such paint upgrade.
    EXPECT_EQ(Catalogue().GetMissionDatas("9_9"), nullptr);
    EXPECT_THROW(Catalogue().GetMissionMapByMissionId("9_9"), std::runtime_error);
    EXPECT_THROW(Catalogue().GetBikeUpgrade("upgrade_bike_1_cross_paint_1"), std::runtime_error);
}

TEST_F(GameDatasTest, UpgradePricesAddUpByColumnAndResource) {
    // Each triple adds up to the size of its table, 1355 for bikes and 800 for weapons, so every
    // row has one of the three resources in every column. A change that moves a price to another
    // resource must lower one figure and raise another by the same amount.
    EXPECT_THAT(CountPrices(Catalogue().GetBikeUpgradeList(), "a"), ElementsAre(347, 136, 872));
    EXPECT_THAT(CountPrices(Catalogue().GetBikeUpgradeList(), "b"), ElementsAre(539, 374, 442));
    EXPECT_THAT(CountPrices(Catalogue().GetBikeUpgradeList(), "c"), ElementsAre(505, 714, 136));
    EXPECT_THAT(CountPrices(Catalogue().GetWeaponUpgradeList(), "a"), ElementsAre(240, 80, 480));
    EXPECT_THAT(CountPrices(Catalogue().GetWeaponUpgradeList(), "b"), ElementsAre(267, 266, 267));
    EXPECT_THAT(CountPrices(Catalogue().GetWeaponUpgradeList(), "c"), ElementsAre(240, 480, 80));
}

TEST_F(GameDatasTest, UpgradeRowsFollowTheirRulesAndExceptions) {
    const struct {
        std::string id;
        std::vector<float> values;
        // In the order of the columns a, b and c: the first row costs 9 coins under a, and 1 gem
        // under b or c.
        std::array<Price, 3> prices;
    } rows[]{
        {"bike_1_cross_frame_1", {3, 4, 2}, {Coins(9), Gems(1), Gems(1)}},
        {"bike_1_cross_engine_4", {5, 4, -10}, {Coins(18), Coins(18), Gems(2)}},
        {"bike_2_cross_frame_3", {8, 12, 10}, {Video, Video, Gems(2)}},
        {"bike_18_speed_engine_2", {7, 4, -6}, {Coins(12), Gems(2), Gems(1)}},
        {"bike_22_atv_wheel_3", {4, 4, 14}, {Video, Gems(2), Gems(2)}},
        {"bike_26_atv_wheel_3", {5, 5, 20}, {Video, Gems(2), Gems(2)}},
        {"bike_34_hoverbike_carenage_5", {14, 11, -42}, {Coins(21), Video, Gems(3)}},
        {"bike_34_hoverbike_paint_5", {}, {Video, Coins(45), Coins(45)}},
        {"weapon_pistol_1_wu_frame_1", {-3}, {Video, Coins(14), Video}},
        {"weapon_pistol_1_wu_scope_2", {6}, {Video, Coins(16), Coins(20)}},
        {"weapon_pistol_1_wu_bulletType_2", {6}, {Video, Gems(2), Gems(1)}},
        {"weapon_pistol_2_wu_scope_2", {6}, {Coins(15), Video, Coins(20)}},
        {"weapon_submachine_1_wu_bulletType_5", {15}, {Gems(7), Video, Gems(2)}},
        {"weapon_rifle_5_wu_mag_3", {15}, {Video, Coins(17), Coins(22)}},
        {"weapon_shotgun_3_wu_frame_1", {-3}, {Video, Gems(2), Video}},
        {"weapon_launcher_3_wu_mecanism_5", {-25}, {Video, Video, Coins(26)}},
    };
    for (const auto& row : rows) {
        const std::string id = "upgrade_" + row.id;
        // The prefix of the id decides which table is asked. Both kinds of row are then turned
        // into PriceColumns, so that one comparison serves for bikes and weapons.
        const bool bike = row.id.starts_with("bike");
        const PriceColumns found =
            bike ? PriceColumns(Catalogue().GetBikeUpgrade(id)) : PriceColumns(Catalogue().GetWeaponUpgrade(id));
        EXPECT_EQ(bike ? Catalogue().GetValuesFromUpgrade(id) : Catalogue().GetValuesFromWeaponUpgrade(id), row.values)
            << id;
        EXPECT_EQ((std::array{found.PriceIn("a"), found.PriceIn("b"), found.PriceIn("c")}), row.prices) << id;
    }
    // The sample above cannot show that the shape holds throughout, so this goes through all bike
    // upgrades: paint changes no values, and every other category changes exactly three.
    for (const auto& [id, row] : Catalogue().GetBikeUpgradeList()) {
        EXPECT_EQ(Catalogue().GetValuesFromUpgrade(id).size(), row.m_category == "paint" ? 0u : 3u) << id;
    }
}

TEST_F(GameDatasTest, PaintsFollowTheirRulesAndExceptions) {
    const struct {
        std::string body, tyres, glass;
        std::uint32_t main, second;
    } rows[]{
        {"bike_1_cross_0", "Tyre_cross_01_black", "", 0xFFB728, 0xFFFFFF},
        {"bike_9_enduro_4", "Tyre_cross_01_black", "", 0x7E7F64, 0x222222},
        {"bike_13_trial_3", "Tyre_road_01_white", "", 0xFF0000, 0x000000},
        {"bike_21_speed_3", "Tyre_road_01_white", "_Glass_blue", 0xFF4E2F, 0xFFFFFF},
        {"bike_27_atv_5", "Tyre_road_01_gold", "", 0xFFFFFF, 0x990000},
        {"bike_28_jetSki_6", "", "_Glass_blue", 0x232323, 0xDAB74E},
        {"bike_35_hoverbike_5", "", "_Glass_blue", 0x8E8E8E, 0xFFFFFF},
    };
    for (const auto& row : rows) {
        EXPECT_THAT(Catalogue().GetupBikeTextureConverter("paint_" + row.body),
                    ElementsAre(row.body, row.tyres, row.glass));
        EXPECT_THAT(Catalogue().GetPaintColors("paint_" + row.body), ElementsAre(Rgb(row.main), Rgb(row.second)));
    }

    std::map<std::string, int> tyres, glass;
    // Columns 1 and 2 hold the tyres and the glass, in the order checked above, and each distinct
    // name gets its own count.
    for (const auto& [id, materials] : Catalogue().GetPaintList()) ++tyres[materials[1]], ++glass[materials[2]];
    EXPECT_EQ(tyres.size(), 13u + 1);
    EXPECT_EQ(tyres[""], 63);
    EXPECT_EQ(glass[""], 154);
}

TEST_F(GameDatasTest, TheCampaignReachesEveryMissionAndAllButItsEpilogueHaveALeaderboard) {
    std::vector<std::string> reached{"1_0"};
    std::set<std::string> boards;
    // Walks the unlocks breadth first from the opening mission. The list grows inside the loop, so
    // it is read by index: push_back may move the elements and would invalidate iterators.
    for (size_t i = 0; i < reached.size(); ++i) {
        if (Catalogue().HasLeaderBoard(reached[i])) boards.insert(Catalogue().GetLeaderBoardFromMissionId(reached[i]));
        // One mission can unlock several, joined by a plus sign.
        for (const std::string& next : engine::Split(Catalogue().GetMission(reached[i]).m_nextMissionUnlock, '+')) {
            // A mission that can be unlocked in two ways is entered once. Without this test it
            // would be counted twice, and a circle of unlocks would never end.
            if (std::ranges::count(reached, next) == 0) reached.push_back(next);
        }
    }
    EXPECT_EQ(reached.size(), 20u);
    // The set keeps distinct boards, so 19 boards for 20 missions also means that no two missions
    // share one.
    EXPECT_EQ(boards.size(), 19u);
}

TEST_F(GameDatasTest, BrowsingStopsAtTheEndsAndStepsOntoHiddenRanks) {
    int selected = 0;
    // The step is taken from the stored rank, and the second argument only reports the result. It
    // reads -1 after this refused step, yet the next step forward lands on rank 1 and not on 0.
    EXPECT_EQ(Catalogue().GetNextBike(-1, selected), "outbound");
    EXPECT_EQ(selected, -1);
    Catalogue().SetInvisibleBike(1);
    // A hidden bike is not skipped: its rank is stored like any other, and the next step goes on
    // from there to the third bike.
    EXPECT_EQ(Catalogue().GetNextBike(1, selected), "invisible");
    EXPECT_EQ(Store().Load("selectedBikeByRankOrder", 0), 1);
    EXPECT_EQ(Catalogue().GetNextBike(1, selected), "bike_3_cross");

    Catalogue().SetInvisibleSuit(1);
    // A hidden suit is stepped onto as well, but it comes back under its own id and not as
    // "invisible".
    EXPECT_EQ(Catalogue().GetNextSuit(1, selected), "1b_civil_adventure_m");
    // The last of 32 weapons, counted from 0. A step past it is refused and must leave the stored
    // rank at 31.
    Session().SetCurrentWeaponRankOrder(31);
    EXPECT_EQ(Catalogue().GetNextWeapon(1, selected), "outbound");
    EXPECT_EQ(Session().GetCurrentWeaponRankByRankOrder(), 31);
}

TEST_F(GameDatasTest, TheModelPicksPricesAndPickupsAndVideosCostCoins) {
    // The last case is a model without a column of its own, which has to give the same figures as
    // c.
    const struct {
        const char* model;
        std::string suit, upgrade;
        int coins;
    } cases[]{
        {"a", "120" + Tr("coinIcon"), "15" + Tr("coinIcon"), 40},
        {"b", "120" + Tr("coinIcon"), "17" + Tr("coinIcon"), 36},
        {"c", "50" + Tr("gemIcon"), "2" + Tr("gemIcon"), 20},
        {"?", "50" + Tr("gemIcon"), "2" + Tr("gemIcon"), 20},
    };
    for (const auto& each : cases) {
        UseModel(each.model);
        EXPECT_EQ(Catalogue().GetSuitPrice("1c_civil_everydayLeather_m"), each.suit);
        EXPECT_EQ(Catalogue().GetBikeUpgradePrice("upgrade_bike_1_cross_frame_3"), each.upgrade);
        EXPECT_EQ(Catalogue().Get_terrainResourceSynchMonetisation_coin(), each.coins);
    }
}

TEST_F(GameDatasTest, ObjectiveTextsNameTheirTarget) {
    // The objective text depends on the session's current mission, so that is chosen first.
    Session().ChooseMission("2_2_bonus");
    EXPECT_THAT(Catalogue().GetMainObjectiveNameSuccessByMission(), testing::HasSubstr(Tr("action_statuette")));
}

}  // namespace
}  // namespace KQ
