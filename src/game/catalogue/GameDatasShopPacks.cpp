/*
 * Turns the constant table of shop packs into entries of _shopPackList, with each price split into
 * an amount and a currency.
 */
#include "game/catalogue/GameDatas.h"
#include "game/catalogue/TableRows.h"

namespace KQ {
namespace {

struct PackRow {
    // Both amounts are texts written by hand: amount is the plain number, and shownAmount the same
    // with a dot between thousands, as in 16000 and 16.000. Changing one means changing the other.
    const char *id, *category, *grants, *amount, *shownAmount;
    Price price;
    // Percentage saved against the unit price of the category's first pack. It is not computed, so
    // a new price needs a new value here. shoppack04 gives 8000 coins for 560 gems; at
    // shoppack01's 100 gems per 1000 they would cost 800, so the saving is 240 of 800, or 30.
    const char* saving;
};

// clang-format off
const PackRow PackRows[]{
  //                category    grants           amount   shown     price        saving
    {"shoppack01",  "coin",     "coin",          "1000",  "1.000",  Gems(100),   "0"},
    {"shoppack02",  "coin",     "coin",          "2000",  "2.000",  Gems(180),   "10"},
    {"shoppack03",  "coin",     "coin",          "4000",  "4.000",  Gems(320),   "20"},
    {"shoppack04",  "coin",     "coin",          "8000",  "8.000",  Gems(560),   "30"},
    {"shoppack05",  "coin",     "coin",          "16000", "16.000", Gems(960),   "40"},
    {"shoppack06",  "coin",     "coin",          "32000", "32.000", Gems(1600),  "50"},
    {"shoppack27",  "ammo",     "bullet",        "250",   "250",    Coins(250),  "0"},
    {"shoppack28",  "ammo",     "bullet",        "500",   "500",    Coins(450),  "10"},
    {"shoppack29",  "ammo",     "bullet",        "1000",  "1.000",  Coins(800),  "20"},
    {"shoppack29a", "ammo",     "bullet",        "2000",  "2.000",  Coins(1400), "30"},
    {"shoppack29b", "ammo",     "bullet",        "4000",  "4.000",  Coins(2400), "40"},
    {"shoppack29c", "ammo",     "bullet",        "8000",  "8.000",  Coins(4000), "50"},
    {"shoppack30",  "object",   "bike_01_cross", "1",     "1",      Gems(50),    "0"},
    {"shoppack31",  "object",   "suit_03",       "1",     "1",      Gems(51),    "0"},
    {"shoppack32",  "object",   "weapon_03",     "1",     "1",      Gems(52),    "0"},
    {"shoppack33",  "jerrycan", "jerrycan",      "10",    "10",     Coins(100),  "0"},
    {"shoppack34",  "jerrycan", "jerrycan",      "20",    "20",     Coins(180),  "10"},
    {"shoppack35",  "jerrycan", "jerrycan",      "40",    "40",     Coins(320),  "20"},
    {"shoppack36",  "jerrycan", "jerrycan",      "80",    "80",     Coins(560),  "30"},
    {"shoppack37",  "jerrycan", "jerrycan",      "160",   "160",    Coins(960),  "40"},
    {"shoppack38",  "jerrycan", "jerrycan",      "320",   "320",    Coins(1600), "50"},
};
// clang-format on

}  // namespace

void GameDatas::SetupShopPacks() {
    for (const PackRow& row : PackRows) {
        ShopPack& pack = AddRow(_shopPackList, row.id);
        pack.m_category = row.category;
        pack.m_resourceId = row.grants;
        pack.m_resourceAmount = row.amount;
        pack.m_resourceAmountString = row.shownAmount;
        pack.m_price = row.price.amount;
        pack.m_currency = row.price.resource;
        pack.m_gainFree = row.saving;
        // Reads the category back from the pack, so it must follow the assignment of m_category.
        // Coins, ammo and jerrycans count as consumable; the bike, suit and weapon packs do not.
        pack.m_consumable = pack.m_category != "object";
    }
}

}  // namespace KQ
