/*
 * Builds the translated texts for prices and for the current mission's main objective; the item
 * price methods fetch the item, have GetPriceToPay settle its price and format the result.
 */
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/text/Lang.h"

namespace KQ {
namespace {

// Appends the suffix to the objective to get the text key: captureAction with _success gives
// captureAction_success. With a target such as action_statuette, the target's translation is also
// passed in for [TAG].
std::string ObjectiveText(const Mission& mission, const char* suffix) {
    const std::string key = mission.m_mainObjective + suffix;
    return mission.m_mainObjective_name.empty() ? Tr(key) : Tr(key, {{"[TAG]", Tr(mission.m_mainObjective_name)}});
}

}  // namespace

std::string GameDatas::GetPriceText(const Price& price) const {
    return fmt::format("{}{}", price.amount, Tr(price.resource + "Icon"));
}

std::string GameDatas::GetBikePrice(const std::string& id) const {
    // The kind must be a key of CoinPriceInsteadOfVideo, as it picks the coin price when the
    // column says Video.
    return GetPriceText(GetPriceToPay(GetBikeDatas(id), "bike"));
}

std::string GameDatas::GetWeaponPrice(const std::string& id) const {
    return GetPriceText(GetPriceToPay(GetWeaponDatas(id), "weapon"));
}

std::string GameDatas::GetSuitPrice(const std::string& id) const {
    return GetPriceText(GetPriceToPay(GetSuitDatas(id), "suit"));
}

std::string GameDatas::GetBikeUpgradePrice(const std::string& upgradeId) const {
    return GetPriceText(GetPriceToPay(GetBikeUpgrade(upgradeId), "bikeUpgrade"));
}

std::string GameDatas::GetWeaponUpgradePrice(const std::string& upgradeId) const {
    return GetPriceText(GetPriceToPay(GetWeaponUpgrade(upgradeId), "weaponUpgrade"));
}

std::string GameDatas::GetMainObjectiveNameSuccessByMission() const {
    return ObjectiveText(GetMission(GameSession::Instance().GetActualMissionId()), "_success");
}

std::string GameDatas::GetMainObjectiveNameStatusByMission() const {
    return ObjectiveText(GetMission(GameSession::Instance().GetActualMissionId()), "_status");
}

}  // namespace KQ
