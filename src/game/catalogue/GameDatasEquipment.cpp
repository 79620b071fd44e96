/*
 * Holds the fixed numbers for weapons, suits, devices, projectiles, helmets and backpacks and
 * copies most of them into the catalogue. The Setup methods walk a constant table, have AddRow
 * make an entry in a GameDatas list under the row's id, and then fill that entry's fields,
 * including three price columns where the row has them. Weapons must be set up before their
 * upgrades, because SetupWeaponsUpgrades walks _weaponList. Helmets and backpacks skip this step:
 * their getters look levels up straight in the constant maps.
 */
#include <map>

#include "engine/scene/Strings.h"
#include "game/catalogue/GameDatas.h"
#include "game/catalogue/TableRows.h"

namespace KQ {
namespace {

// Goes into the stats of every row in WeaponRows, so a weapon can get a range of its own only
// through a new column in WeaponRow.
constexpr float WeaponRange = 7;

struct WeaponRow {
    const char* id;
    int menu;
    float interval, magazine, reload, damage, mass;
    // The monetization model decides which of the three applies when GetPriceToPay asks for a
    // price. For weapon_pistol_2, model "a" asks 186 coins, "b" 341 coins, and any other model 89
    // gems.
    Price a, b, c;
};

// clang-format off
const WeaponRow WeaponRows[]{
  //                        menu   interval magazine reload damage mass a           b           c
    {"weapon_pistol_1",     0,     0.8,     6,       2,     0.4,   2.5, Coins(163), Coins(298), Coins(219)},
    {"weapon_pistol_2",     4,     0.75,    8,       1.8,   0.6,   2.2, Coins(186), Coins(341), Gems(89)},
    {"weapon_pistol_3",     7,     0.7,     10,      1.6,   0.8,   1.9, Coins(210), Coins(383), Coins(282)},
    {"weapon_pistol_4",     10,    0.65,    12,      1.4,   1,     1.6, Coins(233), Coins(426), Coins(313)},
    {"weapon_pistol_5",     Never, 0.6,     14,      1.2,   1.2,   1.3, Coins(256), Coins(469), Gems(122)},
    {"weapon_pistol_6",     Never, 0.5,     16,      1,     1.4,   1,   Coins(280), Gems(66),   Coins(376)},
    {"weapon_pistol_7",     Never, 0.4,     18,      0.8,   1.6,   0.7, Gems(98),   Gems(72),   Coins(407)},
    {"weapon_pistol_8",     Never, 0.3,     20,      0.6,   1.8,   0.5, Gems(105),  Gems(77),   Gems(155)},
    {"weapon_submachine_1", 6,     0.5,     12,      1.8,   0.4,   2.2, Coins(163), Coins(298), Coins(219)},
    {"weapon_submachine_2", 13,    0.45,    16,      1.6,   0.6,   1.9, Coins(186), Coins(341), Coins(250)},
    {"weapon_submachine_3", Never, 0.4,     20,      1.4,   0.8,   1.6, Coins(210), Coins(383), Gems(100)},
    {"weapon_submachine_4", Never, 0.35,    24,      1.2,   1,     1.3, Coins(233), Coins(426), Coins(313)},
    {"weapon_submachine_5", Never, 0.3,     28,      1,     1.2,   1,   Coins(256), Gems(61),   Coins(344)},
    {"weapon_submachine_6", Never, 0.25,    32,      0.8,   1.4,   7,   Gems(90),   Gems(66),   Gems(133)},
    {"weapon_submachine_7", Never, 0.2,     36,      0.6,   1.6,   0.5, Gems(98),   Gems(72),   Coins(407)},
    {"weapon_rifle_1",      5,     0.5,     16,      1.85,  0.4,   4,   Coins(140), Coins(256), Coins(188)},
    {"weapon_rifle_2",      9,     0.45,    20,      1.8,   0.6,   3.8, Coins(163), Coins(298), Coins(219)},
    {"weapon_rifle_3",      Never, 0.4,     24,      1.6,   0.8,   3.6, Coins(186), Coins(341), Gems(89)},
    {"weapon_rifle_4",      Never, 0.35,    28,      1.4,   1,     3.4, Coins(210), Coins(383), Coins(282)},
    {"weapon_rifle_5",      Never, 0.3,     32,      1.2,   1.2,   3.2, Coins(233), Coins(426), Coins(313)},
    {"weapon_rifle_6",      Never, 0.25,    36,      1,     1.4,   3,   Coins(256), Gems(61),   Coins(344)},
    {"weapon_rifle_7",      Never, 0.2,     40,      0.8,   1.6,   2.8, Coins(280), Gems(66),   Gems(133)},
    {"weapon_rifle_8",      Never, 0.15,    44,      0.6,   1.8,   2.6, Gems(98),   Gems(72),   Coins(407)},
    {"weapon_rifle_9",      Never, 0.1,     48,      0.4,   2,     2.4, Gems(105),  Gems(77),   Coins(438)},
    {"weapon_shotgun_1",    Never, 1,       2,       2.5,   2,     4.2, Coins(210), Coins(383), Coins(282)},
    {"weapon_shotgun_2",    Never, 0.8,     3,       2.1,   2.4,   3.9, Coins(256), Gems(61),   Gems(122)},
    {"weapon_shotgun_3",    Never, 0.6,     4,       1.8,   2.6,   3.6, Coins(186), Coins(341), Coins(250)},
    {"weapon_shotgun_4",    Never, 0.4,     5,       1.5,   2.8,   3.3, Coins(233), Gems(55),   Coins(313)},
    {"weapon_shotgun_5",    Never, 0.3,     6,       1.1,   3,     3,   Coins(280), Gems(66),   Coins(376)},
    {"weapon_launcher_1",   Never, 1,       1,       2.7,   3.5,   4.5, Coins(186), Coins(341), Gems(89)},
    {"weapon_launcher_2",   Never, 0.8,     2,       2.2,   4,     4,   Gems(75),   Gems(55),   Coins(313)},
    {"weapon_launcher_3",   Never, 0.6,     3,       1.5,   4.5,   3.5, Gems(90),   Gems(66),   Coins(376)},
};
// clang-format on

/// Each exists for men and for women, with "_m" or "_f" after its name.
struct SuitRow {
    const char* name;
    int menu;
    float speed, accel, hp, mass;
    // A Video entry is not a sum to pay: GetPriceToPay swaps it for the coin price of the kind, so
    // 1a_civil_mecano costs 120 coins under model "a", 383 under "b" and 720 otherwise.
    Price a, b, c;
};

// clang-format off
const SuitRow SuitRows[]{
  //                             menu speed accel hp    mass a           b           c
    {"1a_civil_mecano",          0,   1.05, 1.07, 1.03, 4,   Video,      Coins(383), Coins(720)},
    {"1b_civil_adventure",       5,   1.03, 1.05, 1.05, 6,   Coins(215), Coins(426), Gems(48)},
    {"1c_civil_everydayLeather", 1,   1.07, 1.06, 1.07, 8,   Video,      Video,      Gems(50)},
    {"1d_civil_riderCross",      2,   1.02, 1.1,  1.1,  9,   Coins(290), Coins(575), Gems(65)},
    {"1e_civil_riderSpeed",      8,   1.1,  1.09, 1.15, 12,  Gems(87),   Gems(77),   Gems(70)},
    {"1f_civil_everyday1",       0,   1.04, 1.03, 1,    5,   Coins(204), Coins(405), Coins(760)},
};
// clang-format on

struct DeviceRow {
    const char* id;
    const char* category;
    float installTime, installDistance, damage;
    Price a, b, c;
};

// clang-format off
const DeviceRow DeviceRows[]{
  //                          time distance damage a          b          c
    {"device_01", "scanner",  1,   1,       0,     Coins(41), Gems(50),  Gems(50)},
    {"device_02", "hacking",  1,   2,       0,     Coins(42), Gems(150), Gems(150)},
    {"device_03", "sabotage", 2,   2,       500,   Coins(43), Keys(300), Keys(300)},
};
// clang-format on

// clang-format off
const ProjectileDatas Projectiles[]{
  //                        speed height damage
    {"projectile_Rocket01", 7,    0.5,   10},
    {"projectileTest",      3,    1.6,   5},
};
// clang-format on

const std::map<int, HelmetData> Helmets{{0, {1, 0}}, {1, {1.15, 1.5}}, {2, {1.25, 2.5}}};
// Levels are the keys and run from 0 to 2, here as in Helmets; a further level needs its row in
// the map before the getter may be asked for it.
const std::map<int, BackpackContent> Backpacks{{0, {25, 0, 0}}, {1, {50, 0.5, 10}}, {2, {100, 1, 20}}};

// Runs once per list. The suffix keeps the ids of the two lists apart, so 1a_civil_mecano becomes
// 1a_civil_mecano_f in one and 1a_civil_mecano_m in the other, with the same stats and prices in
// both.
void AddSuits(Table<Suit>& list, const std::string& suffix) {
    for (const SuitRow& row : SuitRows) {
        Suit& suit = AddRow(list, row.name + suffix);
        suit.m_missionDisplay = row.menu;
        suit.m_speedMax = row.speed;
        suit.m_accel = row.accel;
        suit.m_hpMax = row.hp;
        suit.m_mass = row.mass;
        suit.m_gender = 1;
        suit.SetPrices(row.a, row.b, row.c);
    }
}

}  // namespace

// Reads the constant table and not _weaponList, so the result does not depend on SetupWeapons
// having run, and the ids come in row order.
std::vector<std::string> GameDatas::WeaponIds() {
    std::vector<std::string> ids;
    for (const WeaponRow& row : WeaponRows) ids.emplace_back(row.id);
    return ids;
}

void GameDatas::SetupWeapons() {
    for (const WeaponRow& row : WeaponRows) {
        Weapon& weapon = AddRow(_weaponList, row.id);
        // The cast narrows the assignment to the WeaponStats part and leaves the rest of the
        // weapon as AddRow made it. The values are matched by position, so their order must follow
        // the fields of WeaponStats; as they are all floats, swapping two would still compile.
        static_cast<WeaponStats&>(weapon) = {row.interval, row.magazine, row.reload, row.damage, WeaponRange};
        weapon.m_missionDisplay = row.menu;
        // Takes the category from the id: weapon_pistol_1 splits into weapon, pistol and 1, and
        // the piece at index 1 is kept. A new id has to follow the same form.
        weapon.m_category = engine::Split(row.id, '_')[1];
        weapon.m_mass = row.mass;
        weapon.SetPrices(row.a, row.b, row.c);
    }
}

void GameDatas::SetupSuitLists() {
    AddSuits(_suitList_female, "_f");
    AddSuits(_suitList_male, "_m");
}

void GameDatas::SetupDevices() {
    for (const DeviceRow& row : DeviceRows) {
        Device& device = AddRow(_deviceList, row.id);
        device.m_category = row.category;
        device.m_installTime = row.installTime;
        device.m_installDistance = row.installDistance;
        device.m_damage = row.damage;
        device.SetPrices(row.a, row.b, row.c);
    }
}

// ProjectileDatas serves both as table row and as catalogue entry, so the whole struct is assigned
// over the new entry; m_ref is the key and also part of the copy.
void GameDatas::SetupProjectiles() {
    for (const ProjectileDatas& projectile : Projectiles) AddRow(_projectileDatasList, projectile.m_ref) = projectile;
}

const HelmetData& GameDatas::GetHelmetsDatas(int level) const {
    return Lookup(Helmets, level, "helmet level");
}

const BackpackContent& GameDatas::GetBackpacksContent(int level) const {
    return Lookup(Backpacks, level, "backpack level");
}

}  // namespace KQ
