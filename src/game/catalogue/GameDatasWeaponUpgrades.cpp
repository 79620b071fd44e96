/*
 * Generates the upgrades of each weapon, part and level by rule instead of listing them.
 * SetupWeaponsUpgrades walks _weaponList, so SetupWeapons must run first, and it numbers the
 * blocks as it goes. The block number selects the price patterns of columns a, b and c, and the
 * exception tables then replace single prices in b and c. Since prices depend on block numbers,
 * adding or reordering weapons shifts the prices of those that follow.
 */
#include <map>

#include "game/catalogue/GameDatas.h"
#include "game/catalogue/TableRows.h"

namespace KQ {
namespace {

// A block is the five levels of one part of one weapon. Blocks are counted from 0, in table order.

struct PartBonus {
    float WeaponStats::*stat;
    // Multiplied by the level, not compounded: m_reloadTime at -5 gives -15 at level 3.
    float percentPerLevel;
};

using Pattern = std::array<Price, MaxUpgradeLevel>;

/// Which of the levels 2 and 4 cost coins in column a.
enum CoinLevels { Neither, Second, Fourth, Both };

// clang-format off
/// In the order of WeaponUpgradeParts.
constexpr std::array<PartBonus, WeaponUpgradeParts.size()> PartBonuses{{
    {&WeaponStats::m_fireRate,   -3},
    {&WeaponStats::m_range,       3},
    {&WeaponStats::m_damage,      3},
    {&WeaponStats::m_maxAmmo,     5},
    {&WeaponStats::m_reloadTime, -5},
}};

// Every weapon in _weaponList needs a row, since the setup reads it with at. The entries of a row
// follow the order of WeaponUpgradeParts.
const Table<std::array<CoinLevels, WeaponUpgradeParts.size()>> CoinLevelsByWeapon{
  //                         frame    scope    bullets  magazine mechanism
    {"weapon_pistol_1",     {Both,    Fourth,  Fourth,  Fourth,  Both}},
    {"weapon_pistol_2",     {Neither, Both,    Fourth,  Both,    Neither}},
    {"weapon_pistol_3",     {Second,  Fourth,  Both,    Fourth,  Second}},
    {"weapon_pistol_4",     {Fourth,  Second,  Fourth,  Fourth,  Fourth}},
    {"weapon_pistol_5",     {Both,    Neither, Both,    Fourth,  Both}},
    {"weapon_pistol_6",     {Both,    Both,    Fourth,  Fourth,  Both}},
    {"weapon_pistol_7",     {Both,    Fourth,  Fourth,  Both,    Both}},
    {"weapon_pistol_8",     {Both,    Fourth,  Both,    Fourth,  Both}},
    {"weapon_submachine_1", {Both,    Second,  Both,    Fourth,  Both}},
    {"weapon_submachine_2", {Both,    Both,    Fourth,  Fourth,  Both}},
    {"weapon_submachine_3", {Both,    Both,    Second,  Both,    Fourth}},
    {"weapon_submachine_4", {Both,    Both,    Fourth,  Both,    Both}},
    {"weapon_submachine_5", {Fourth,  Both,    Fourth,  Both,    Both}},
    {"weapon_submachine_6", {Fourth,  Both,    Both,    Second,  Fourth}},
    {"weapon_submachine_7", {Both,    Both,    Both,    Second,  Fourth}},
    {"weapon_rifle_1",      {Both,    Both,    Both,    Fourth,  Second}},
    {"weapon_rifle_2",      {Both,    Both,    Fourth,  Both,    Second}},
    {"weapon_rifle_3",      {Second,  Both,    Both,    Fourth,  Second}},
    {"weapon_rifle_4",      {Both,    Both,    Second,  Both,    Both}},
    {"weapon_rifle_5",      {Both,    Fourth,  Fourth,  Both,    Both}},
    {"weapon_rifle_6",      {Both,    Second,  Both,    Second,  Both}},
    {"weapon_rifle_7",      {Both,    Both,    Second,  Second,  Both}},
    {"weapon_rifle_8",      {Both,    Second,  Both,    Both,    Neither}},
    {"weapon_rifle_9",      {Both,    Both,    Fourth,  Second,  Both}},
    {"weapon_shotgun_1",    {Second,  Second,  Both,    Second,  Both}},
    {"weapon_shotgun_2",    {Both,    Both,    Neither, Both,    Both}},
    {"weapon_shotgun_3",    {Both,    Fourth,  Second,  Both,    Both}},
    {"weapon_shotgun_4",    {Both,    Fourth,  Fourth,  Second,  Both}},
    {"weapon_shotgun_5",    {Second,  Both,    Both,    Fourth,  Fourth}},
    {"weapon_launcher_1",   {Both,    Both,    Second,  Second,  Fourth}},
    {"weapon_launcher_2",   {Both,    Both,    Second,  Fourth,  Fourth}},
    {"weapon_launcher_3",   {Both,    Second,  Both,    Both,    Fourth}},
};

const Pattern PatternsB[]{
    {Coins(14), Video,     Gems(2),   Coins(19), Video},
    {Gems(2),   Coins(15), Video,     Gems(2),   Coins(20)},
    {Video,     Gems(2),   Coins(17), Video,     Gems(2)},
};

const Pattern PatternsC[]{
    {Coins(18), Gems(1),   Gems(2),   Coins(24), Gems(1)},
    {Gems(2),   Coins(20), Gems(1),   Gems(2),   Coins(26)},
    {Gems(1),   Gems(2),   Coins(22), Gems(1),   Gems(2)},
};
// clang-format on

/// From each of these blocks on, column c runs that many patterns ahead.
const std::map<int, int> PatternShiftsC{{0, 0}, {6, 1}, {43, 2}, {67, 0}, {130, 1}};

// Keys must match what UpgradeId returns letter for letter; a key that matches nothing is passed
// over without an error.
const Table<Price> ExceptionsB{{"upgrade_weapon_pistol_1_wu_scope_2", Coins(16)}};
const Table<Price> ExceptionsC{
    {"upgrade_weapon_submachine_1_wu_bulletType_4", Gems(1)},
    {"upgrade_weapon_submachine_1_wu_bulletType_5", Gems(2)},
    {"upgrade_weapon_submachine_6_wu_scope_5", Gems(1)},
};

// CoinLevels works as a set of bits: Second is 1, Fourth is 2 and Both is 3, so each test picks
// out one level. Level 5 depends on whether the block is even. Block 0 with Both gives Video, 15
// coins, Video, 19 coins and 7 gems. With five parts to a weapon, the same part is even in one
// weapon and odd in the next.
Pattern ColumnA(int block, CoinLevels coins) {
    return {Video, coins & Second ? Coins(15) : Video, Video, coins & Fourth ? Coins(19) : Video,
            block % 2 == 0 ? Gems(7) : Video};
}

Pattern ColumnB(int block) {
    return PatternsB[block % std::size(PatternsB)];
}

Pattern ColumnC(int block) {
    // Finds the last key not above the block. Block 50 lies between 43 and 67, so the shift is 2
    // and the index (50 + 2) % 3 = 1. The entry for block 0 must stay, or upper_bound could return
    // the first element and std::prev would step before it.
    const int shift = std::prev(PatternShiftsC.upper_bound(block))->second;
    const size_t index = (block + shift) % std::size(PatternsC);
    Pattern prices = PatternsC[index];
    if (block % 2 == 0) prices[0] = Video;
    // Block 2 has shift 0 and index 2, so its pattern starts with 1 gem and 2 gems. As an even
    // block it starts with Video and 1 gem instead, and the other three prices stay.
    if (block % 2 == 0 && index == 2) prices[1] = Gems(1);
    return prices;
}

Price Unless(const Table<Price>& exceptions, const std::string& id, const Price& byRule) {
    return exceptions.contains(id) ? exceptions.at(id) : byRule;
}

}  // namespace

void GameDatas::SetupWeaponsUpgrades() {
    int block = 0;
    for (const auto& [weaponId, weapon] : _weaponList) {
        // block advances with part but is not reset for the next weapon, so it counts parts across
        // the whole list: the third part of the second weapon is block 7.
        for (size_t part = 0; part < WeaponUpgradeParts.size(); ++part, ++block) {
            const Pattern a = ColumnA(block, CoinLevelsByWeapon.at(weaponId)[part]);
            const Pattern b = ColumnB(block);
            const Pattern c = ColumnC(block);
            for (int level = 1; level <= MaxUpgradeLevel; ++level) {
                const std::string id = UpgradeId(weaponId, WeaponUpgradeParts[part], level);
                WeaponUpgrade& upgrade = AddRow(_upgradeWeaponList, id);
                upgrade.m_weaponRef = weaponId;
                upgrade.m_category = WeaponUpgradeParts[part];
                upgrade.m_level = level;
                upgrade.*PartBonuses[part].stat = PartBonuses[part].percentPerLevel * level;
                // Levels start at 1 and the patterns at index 0, hence level - 1.
                upgrade.SetPrices(a[level - 1], Unless(ExceptionsB, id, b[level - 1]),
                                  Unless(ExceptionsC, id, c[level - 1]));
            }
        }
    }
}

const WeaponUpgrade& GameDatas::GetWeaponUpgrade(const std::string& id) const {
    return Lookup(_upgradeWeaponList, id, "weapon upgrade");
}

// SetupWeaponsUpgrades writes a single WeaponStats field per upgrade, and it is a percentage, not
// an absolute value.
std::vector<float> GameDatas::GetValuesFromWeaponUpgrade(const std::string& upgradeId) const {
    return NonZeroValues<WeaponStats>(GetWeaponUpgrade(upgradeId));
}

}  // namespace KQ
