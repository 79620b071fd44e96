/*
 * Generates the upgrade table by crossing the bikes with the parts and levels, instead of listing
 * every row. SetupBikesUpgrades goes through the bike list in order, picks a factor by the bike's
 * place within its category, and takes the parts from ColumnA. For each row, SetBonuses turns the
 * percentages of BonusRows into stats and SetPrices copies one cell from each price column. The
 * bike list must be filled first, and its order within a category decides the factors.
 */
#include <cmath>
#include <map>

#include "game/catalogue/GameDatas.h"
#include "game/catalogue/TableRows.h"

namespace KQ {
namespace {

/// The bike that every player starts with has smaller bonuses, no paint rows and fewer prices in videos.
constexpr std::string_view FirstBike = "bike_1_cross";

// One stat that one part improves, with a percentage for each level. The stat is a pointer to
// member, so one loop can write whichever field a row names. A negative percentage lowers the
// stat, as for fuel spent per second.
struct BonusRow {
    std::string_view part;
    float DrivingStats::*stat;
    std::array<int, MaxUpgradeLevel> percentByLevel;
    bool halvedForFirstBike;
};

// clang-format off
constexpr BonusRow BonusRows[]{
    {"frame",      &DrivingStats::m_tiltGround,       {3,   5,   7,   10,  14},  false},
    {"frame",      &DrivingStats::m_tiltAir,          {4,   7,   10,  13,  16},  false},
    {"frame",      &DrivingStats::m_hpMax,            {4,   6,   8,   10,  12},  true},
    {"engine",     &DrivingStats::m_speedMax,         {4,   6,   8,   10,  12},  true},
    {"engine",     &DrivingStats::m_accel,            {2,   4,   6,   8,   10},  true},
    {"engine",     &DrivingStats::m_fuelSpendPerSec,  {-3,  -5,  -7,  -10, -14}, false},
    {"wheel",      &DrivingStats::m_speedMax,         {1,   2,   4,   6,   8},   false},
    {"wheel",      &DrivingStats::m_accel,            {1,   2,   4,   6,   8},   false},
    {"wheel",      &DrivingStats::m_hpMax,            {11,  13,  15,  17,  10},  false},
    {"fuelTank",   &DrivingStats::m_fuelStockMax,     {6,   12,  18,  24,  30},  true},
    {"fuelTank",   &DrivingStats::m_fuelSpendPerSec,  {-4,  -7,  -10, -13, -16}, false},
    {"fuelTank",   &DrivingStats::m_hpMax,            {1,   2,   4,   6,   8},   false},
    {"suspension", &DrivingStats::m_accel,            {1,   2,   3,   4,   5},   false},
    {"suspension", &DrivingStats::m_tiltGround,       {2,   4,   8,   12,  16},  true},
    {"suspension", &DrivingStats::m_tiltAir,          {3,   5,   7,   10,  14},  false},
    {"nitro",      &DrivingStats::m_boostAccel,       {6,   12,  18,  24,  30},  true},
    {"nitro",      &DrivingStats::m_boostSpeedMax,    {6,   12,  18,  24,  30},  true},
    {"nitro",      &DrivingStats::m_boostStockMax,    {6,   12,  18,  24,  30},  true},
    {"carenage",   &DrivingStats::m_speedMax,         {2,   4,   6,   8,   10},  true},
    {"carenage",   &DrivingStats::m_accel,            {1,   2,   4,   6,   8},   false},
    {"carenage",   &DrivingStats::m_boostSpendPerSec, {-14, -18, -22, -26, -30}, false},
};

/// The factor on those bonuses, in tenths, for the bikes of each category in catalogue order.
const Table<std::vector<int>> BonusTenths{
    {"cross",       {10, 12, 14}},
    {"superMotard", {10, 12, 14}},
    {"enduro",      {10, 12, 14}},
    {"sfWheel",     {10, 14}},
    {"trial",       {10, 14}},
    {"roadster",    {10, 12, 14}},
    {"speed",       {10, 11, 12, 13, 14}},
    {"atv",         {9, 10, 11, 12, 13, 14}},
    {"jetSki",      {10, 12, 14}},
    {"snowmobile",  {10, 12, 14}},
    {"hoverbike",   {14}},
};

using PricesByPart = Table<std::array<Price, MaxUpgradeLevel>>;

// Besides holding the first of the three prices, the keys of this table decide which parts exist
// and in what order their upgrades enter the list. Entry 0 of a row belongs to level 1.
const PricesByPart ColumnA{
    {"frame",      {Coins(9), Video,     Video,     Video, Gems(7)}},
    {"engine",     {Video,    Coins(12), Video,     Video, Gems(7)}},
    {"wheel",      {Video,    Coins(12), Video,     Video, Coins(21)}},
    {"fuelTank",   {Video,    Video,     Coins(15), Video, Gems(7)}},
    {"suspension", {Coins(9), Video,     Video,     Video, Gems(7)}},
    {"nitro",      {Video,    Coins(12), Video,     Video, Coins(21)}},
    {"carenage",   {Video,    Coins(12), Video,     Video, Coins(21)}},
    {"paint",      {Video,    Video,     Video,     Video, Video}},
};

// A part listed in ColumnA needs a row here and in ColumnC too, because SetPrices looks it up by
// name in both.
const PricesByPart ColumnB{
    {"frame",      {Gems(1),   Coins(12), Video,     Gems(2),   Video}},
    {"engine",     {Coins(9),  Gems(2),   Video,     Coins(18), Gems(3)}},
    {"wheel",      {Video,     Coins(12), Gems(2),   Coins(18), Video}},
    {"fuelTank",   {Gems(1),   Video,     Coins(15), Video,     Gems(3)}},
    {"suspension", {Video,     Coins(12), Video,     Coins(18), Gems(3)}},
    {"nitro",      {Video,     Coins(12), Gems(2),   Video,     Coins(21)}},
    {"carenage",   {Gems(1),   Coins(12), Video,     Gems(2),   Video}},
    {"paint",      {Coins(41), Coins(42), Coins(43), Coins(44), Coins(45)}},
};

const PricesByPart ColumnC{
    {"frame",      {Gems(1),   Coins(16), Gems(2),   Gems(2),   Coins(28)}},
    {"engine",     {Video,     Gems(1),   Coins(20), Gems(2),   Gems(3)}},
    {"wheel",      {Coins(12), Gems(1),   Gems(2),   Video,     Gems(3)}},
    {"fuelTank",   {Gems(1),   Coins(16), Video,     Gems(2),   Coins(28)}},
    {"suspension", {Gems(1),   Gems(2),   Coins(20), Gems(2),   Gems(3)}},
    {"nitro",      {Coins(12), Gems(1),   Gems(2),   Coins(24), Video}},
    {"carenage",   {Gems(1),   Coins(16), Gems(2),   Gems(2),   Gems(3)}},
    {"paint",      {Coins(41), Coins(42), Coins(43), Coins(44), Coins(45)}},
};

/// Where the first bike departs from column a.
const std::map<std::pair<std::string, int>, Price> FirstBikeColumnA{
    {{"frame",      3}, Coins(15)},
    {{"engine",     1}, Coins(9)},
    {{"engine",     4}, Coins(18)},
    {{"wheel",      3}, Coins(15)},
    {{"suspension", 3}, Coins(15)},
    {{"carenage",   1}, Coins(9)},
    {{"carenage",   3}, Coins(15)},
};
// clang-format on

void SetBonuses(BikeUpgrade& upgrade, int level, int tenths) {
    // A part has several rows, so the loop goes on after a match. Paint has none, so its upgrades
    // get prices but no bonus.
    for (const BonusRow& row : BonusRows) {
        if (row.part != upgrade.m_category) continue;
        // The integer division comes before the multiplication, so a row marked as halved needs
        // even percentages to lose nothing. Level 1 of the fuel tank gives the first bike 6 / 2 *
        // 10 = 30 tenths, which is 3 percent.
        const int divisor = row.halvedForFirstBike && upgrade.m_bikeRef == FirstBike ? 2 : 1;
        // Multiplied as integers, so that a half is exactly a half and rounds away from zero.
        const int percentTenths = row.percentByLevel[level - 1] / divisor * tenths;
        // Suspension level 5 on bike_20_speed gives 5 * 13 = 65 tenths, or 6.5, which becomes 7; a
        // bonus of -6.5 would become -7. The smallest case, 1 percent at 9 tenths, still rounds to
        // 1, so no bonus vanishes.
        upgrade.*row.stat = std::round(percentTenths / 10.f);
    }
}

void SetPrices(BikeUpgrade& upgrade, int level) {
    const std::string& part = upgrade.m_category;
    // Only the first price can depart, and only for the part and level pairs listed: frame level 3
    // costs the first bike 15 coins where ColumnA has a video. The other two columns apply to it
    // unchanged.
    const bool departs = upgrade.m_bikeRef == FirstBike && FirstBikeColumnA.contains({part, level});
    upgrade.SetPrices(departs ? FirstBikeColumnA.at({part, level}) : ColumnA.at(part)[level - 1],
                      ColumnB.at(part)[level - 1], ColumnC.at(part)[level - 1]);
}

}  // namespace

void GameDatas::SetupBikesUpgrades() {
    std::map<std::string, size_t> seenOfCategory;
    for (const auto& [id, bike] : _bikeList) {
        // Counts once per bike, outside the part loop, so all upgrades of a bike share one factor.
        // bike_5_superMotard is the second of its category and gets 12 tenths. A bike added to a
        // category needs a further entry in BonusTenths, since at() throws past the end.
        const int tenths = BonusTenths.at(bike.m_category).at(seenOfCategory[bike.m_category]++);
        for (const auto& [part, prices] : ColumnA) {
            if (id == FirstBike && part == "paint") continue;
            for (int level = 1; level <= MaxUpgradeLevel; ++level) {
                BikeUpgrade& upgrade = AddRow(_upgradeList, UpgradeId(id, part, level));
                // The bike and the part must be set before SetBonuses and SetPrices run, because
                // both read them from the row to choose their values.
                upgrade.m_bikeRef = id;
                upgrade.m_category = part;
                upgrade.m_level = level;
                SetBonuses(upgrade, level, tenths);
                SetPrices(upgrade, level);
            }
        }
    }
}

const BikeUpgrade& GameDatas::GetBikeUpgrade(const std::string& id) const {
    return Lookup(_upgradeList, id, "bike upgrade");
}

std::vector<float> GameDatas::GetValuesFromUpgrade(const std::string& upgradeId) const {
    // Reads just the DrivingStats part of the upgrade, so level and prices stay out. The values
    // come without the names of their stats.
    return NonZeroValues<DrivingStats>(GetBikeUpgrade(upgradeId));
}

}  // namespace KQ
