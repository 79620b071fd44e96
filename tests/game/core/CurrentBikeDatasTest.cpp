/*
 * Checks how the shared loadout combines a bike's own values with upgrades, a suit and the
 * suspension setting.
 */
#include "game/core/CurrentBikeDatas.h"
#include "support/GameTest.h"

namespace KQ {
namespace {

using CurrentBikeDatasTest = test::GameTest;

TEST_F(CurrentBikeDatasTest, ASuitAddsPercentagePointsToTheUpgrades) {
    CurrentBikeDatas& loadout = CurrentBikeDatas::Instance();
    loadout.SetupCurrentBike(Bike{{.m_speedMax = 100, .m_fuelSpendPerSec = 2}});
    loadout.SetUpCurrentBikeUpgrades({.m_speedMax = 10, .m_fuelSpendPerSec = -20});
    // Points are summed before they scale the bike: 100 * (1 + (10 + 1.05) / 100) = 111.05, where
    // applying them one after the other would give 111.155.
    EXPECT_FLOAT_EQ(loadout.GetCurrentBikeDatas().m_speedMax, 111.05f);
    EXPECT_FLOAT_EQ(loadout.GetCurrentBikeDatas().m_fuelSpendPerSec, 1.6f);

    loadout.SetupCurrentSuit(Catalogue().GetSuitDatas("1e_civil_riderSpeed_m"));
    EXPECT_FLOAT_EQ(loadout.GetCurrentBikeDatas().m_speedMax, 111.1f);
}

TEST_F(CurrentBikeDatasTest, TheSuspensionSettingScalesTheCatalogueValues) {
    CurrentBikeDatas& loadout = CurrentBikeDatas::Instance();
    EXPECT_EQ(loadout.GetCurrentBikeDatas().m_suspension_front_spring, 12000);

    Session().SetCurrentBikeId("bike_5_superMotard");
    // The key carries the bike's id, and the value must be stored before EquipSelection picks it
    // up.
    Store().Save("suspensionSetting_bike_5_superMotard", 0);
    loadout.EquipSelection();
    EXPECT_FLOAT_EQ(loadout.GetCurrentBikeDatas().m_suspension_rear_spring, 6437.5f * 0.6f);
    loadout.UpdateSuspensionDatas(4);
    // Scaled from the catalogue value afresh, 360.5 * 1.4 = 504.7; on top of the earlier 0.6 it
    // would be 302.82.
    EXPECT_FLOAT_EQ(loadout.GetCurrentBikeDatas().m_suspension_rear_damp, 360.5f * 1.4f);
}

}  // namespace
}  // namespace KQ
