/*
 * Settles what an item costs under the current monetization model, and gives a coin price to items
 * whose column says Video.
 */
#include "game/catalogue/GameDatas.h"
#include "game/catalogue/TableRows.h"
#include "game/core/GameConf.h"

namespace KQ {
namespace {

// The kind passed to GetPriceToPay has to be one of these keys.
const Table<float> CoinPriceInsteadOfVideo{
    {"bikeUpgrade", 17}, {"weaponUpgrade", 15}, {"suit", 120}, {"weapon", 190}, {"bike", 250}};

/// As with prices, any model other than "a" and "b" takes column c.
int ByModel(int a, int b, int c) {
    const std::string& model = GameConf::Instance().GetMonetizationModel();
    if (model == "a") return a;
    return model == "b" ? b : c;
}

}  // namespace

float GameDatas::GetCoinPriceInsteadOfVideo(const std::string& kind) const {
    return Lookup(CoinPriceInsteadOfVideo, kind, "kind of item");
}

Price GameDatas::GetPriceToPay(const PriceColumns& item, const std::string& kind) const {
    const Price price = item.PriceIn(GameConf::Instance().GetMonetizationModel());
    // Only the resource is compared, so the amount in a video price plays no part. A weapon
    // upgrade marked Video comes out at 15 coins.
    return price.resource == Video.resource ? Coins(GetCoinPriceInsteadOfVideo(kind)) : price;
}

int GameDatas::Get_terrainResourceSynchMonetisation_coin() const {
    return ByModel(40, 36, 20);
}

int GameDatas::Get_terrainResourceSynchMonetisation_coin_perm() const {
    return ByModel(2, 1, 1);
}

int GameDatas::Get_terrainResourceSynchMonetisation_gem() const {
    return ByModel(3, 2, 1);
}

}  // namespace KQ
