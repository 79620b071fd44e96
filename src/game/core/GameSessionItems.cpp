/*
 * Keeps the owned bikes, weapons, suits and devices, the selections, and the upgrade levels. An
 * upgrade's level is stored under a key made of its item and part, which InstallUpgrade cuts from
 * the row's id and GetUpgradeLevel builds again, so the two must agree.
 */
#include <fmt/format.h>

#include "engine/scene/Strings.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {

using namespace engine;

namespace {

/// A row's id is "upgrade", the three pieces of the item's id, those of the part, and the level, joined by '_'.
void InstallUpgrade(const std::string& upgradeId, size_t piecesOfPart, int& level, std::string& part) {
    constexpr size_t piecesBeforePart = 4;
    const std::vector<std::string> pieces = Split(upgradeId, '_');
    // The level stands right after the part, so a bike row needs at least 6 pieces and a weapon
    // row 7; with fewer, partEnd would have no piece to read.
    if (pieces.size() <= piecesBeforePart + piecesOfPart) Fail("\"{}\" is not the id of an upgrade", upgradeId);

    const auto partBegin = pieces.begin() + piecesBeforePart;
    const auto partEnd = partBegin + piecesOfPart;
    level = ParseInteger(*partEnd).value_or(0);
    part = fmt::to_string(fmt::join(partBegin, partEnd, "_"));
    // For a bike, "upgrade_a_b_c_d_3" saves 3 under "upgrade_a_b_c_d". The level is not part of
    // the key, so a new level replaces the old one, even a higher one.
    SaveAndLoad::Instance().Save(fmt::to_string(fmt::join(pieces.begin(), partEnd, "_")), level);
}

}  // namespace

void GameSession::LoadItems() {
    _devices.RestoreOwned();
    for (ItemCollection* items : {&_bikes, &_weapons, &_suits}) {
        items->RestoreOwned();
        items->RestoreSelectedId();
    }
}

void GameSession::GrantFirstItems() {
    _bikes.Own(GameDatas::Instance().GetFirstBikeForNewPlayer());
    _weapons.Own(GameDatas::Instance().GetFirstWeaponForNewPlayer());
    InitFirstSuit();
}

void GameSession::InitFirstSuit() {
    _suits.Own(FirstMaleSuit);
    _suits.Own(FirstFemaleSuit);
    // Without a stored rank this selects again on each call, so the suit can follow a change of
    // gender.
    if (!_suits.StoredRank()) _suits.SelectId(GameDatas::Instance().GetFirstSuitForNewPlayer());
}

void GameSession::SetupOwnedDevices() {
    if (!_devices.RestoreOwned()) _devices.Own(GameDatas::Instance().GetFirstDeviceForNewPlayer());
}

void GameSession::AddBikeUpgradeToOwnedList(const std::string& upgradeId, int& level, std::string& upgradeType) {
    InstallUpgrade(upgradeId, 1, level, upgradeType);
}

void GameSession::AddWeaponUpgradeToOwnedList(const std::string& upgradeId, int& level, std::string& upgradeType) {
    // A weapon's part takes two pieces of the id, so upgradeType comes back with a '_' inside.
    InstallUpgrade(upgradeId, 2, level, upgradeType);
}

int GameSession::GetUpgradeLevel(const std::string& itemId, const std::string& part) const {
    const std::string identifier = fmt::format("upgrade_{}_{}", itemId, part);
    // A level that is absent or outside the range counts as 0, that is, not upgraded.
    return SaveAndLoad::Instance().LoadInRange(identifier, 0, MaxUpgradeLevel).value_or(0);
}

int GameSession::GetCurrentBikeUpgradesAmount() const {
    int sum = 0;
    for (const char* part : BikeUpgradeParts) sum += GetUpgradeLevel(GetCurrentBikeId(), part);
    return sum;
}

}  // namespace KQ
