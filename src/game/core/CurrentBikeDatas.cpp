/*
 * Combines the selected bike, suit and weapon with their installed upgrades into the final figures
 * that the game reads. The catalogue's base values are kept beside the results, and each merge
 * starts again from them, so repeated merges do not pile up. EquipSelection runs the whole
 * sequence, and the getters fail until it has produced a result.
 */
#include "game/core/CurrentBikeDatas.h"

#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {

using namespace engine;

namespace {

constexpr int NeutralSuspension = 2;

std::string SuspensionIdentifier() {
    // The bike's id is part of the key, so each bike keeps its own setting.
    return "suspensionSetting_" + GameSession::Instance().GetCurrentBikeId();
}

/// The sum over the parts of the row of each installed level.
template <class Stats>
Stats InstalledPercentages(const std::string& itemId, const auto& parts, const auto& rows) {
    Stats sum;
    for (const char* part : parts) {
        const int level = GameSession::Instance().GetUpgradeLevel(itemId, part);
        // Level 0 means the part has no upgrade installed, so no row is looked up for it.
        if (level == 0) continue;
        const Stats& row = Lookup(rows, UpgradeId(itemId, part, level), "upgrade");
        // Percentages add up and do not compound: two parts with 5 and 3 on the same field give 8.
        for (const auto field : Stats::Fields) sum.*field += row.*field;
    }
    return sum;
}

}  // namespace

void CurrentBikeDatas::EquipSelection() {
    GameSession& session = GameSession::Instance();
    const GameDatas& catalogue = GameDatas::Instance();
    const std::string& bike = session.GetCurrentBikeId();
    const std::string& weapon = session.GetCurrentWeaponId();

    SetupCurrentSuit(catalogue.GetSuitDatas(session.GetCurrentSuitId()));
    SetupCurrentBike(catalogue.GetBikeDatas(bike));
    // The base bike has to be in place by now, since the merge raises its figures by these
    // percentages and the suit's.
    SetUpCurrentBikeUpgrades(
        InstalledPercentages<DrivingStats>(bike, BikeUpgradeParts, catalogue.GetBikeUpgradeList()));
    SetupCurrentWeapon(catalogue.GetWeaponDatas(weapon));
    SetupCurrentWeaponUpgrade(
        InstalledPercentages<WeaponStats>(weapon, WeaponUpgradeParts, catalogue.GetWeaponUpgradeList()));
    session.WeighSelection();
}

void CurrentBikeDatas::SetUpCurrentBikeUpgrades(const DrivingStats& percentages) {
    _percentFromBike = percentages;
    MergeAllUpgradesBike();
}

void CurrentBikeDatas::SetupCurrentSuit(const Suit& suit) {
    _currentSuit = suit;
    MergeAllUpgradesBike();
}

void CurrentBikeDatas::MergeAllUpgradesBike() {
    // The suit is set before the bike, so on the first equip there is nothing to merge yet.
    if (!_currentBike) return;
    DrivingStats total = _percentFromBike;
    if (_currentSuit) {
        // The suit's figures are percentages too and join those of the upgrades: 10 from parts and
        // 5 from the suit raise the base by 15.
        total.m_speedMax += _currentSuit->m_speedMax;
        total.m_accel += _currentSuit->m_accel;
        total.m_hpMax += _currentSuit->m_hpMax;
    }
    _finalBike = Bike{Raised<DrivingStats>(*_currentBike, total)};
    // The new Bike is built from its driving figures alone, so what lies outside DrivingStats is
    // copied by hand. A field added to Bike needs a line here, or it keeps its default.
    _finalBike->m_category = _currentBike->m_category;
    _finalBike->m_mass = _currentBike->m_mass;
    _finalBike->m_antiBound = _currentBike->m_antiBound;
    // Comes last, because it writes the spring and damper values into the bike just rebuilt.
    UpdateSuspensionDatas();
}

int CurrentBikeDatas::GetSuspensionSetting() {
    const int last = std::tuple_size_v<decltype(Bike::m_suspension_setting)> - 1;
    // Falls back on the neutral setting when storage yields no value within the bounds of the
    // factor table.
    return SaveAndLoad::Instance().LoadInRange(SuspensionIdentifier(), 0, last).value_or(NeutralSuspension);
}

void CurrentBikeDatas::SetSuspensionSetting(int v) {
    // Applied before it is saved: an index outside the table makes `at` throw, and the bad value
    // never reaches storage.
    UpdateSuspensionDatas(v);
    SaveAndLoad::Instance().Save(SuspensionIdentifier(), v);
}

void CurrentBikeDatas::UpdateSuspensionDatas() {
    UpdateSuspensionDatas(GetSuspensionSetting());
}

void CurrentBikeDatas::UpdateSuspensionDatas(int v) {
    if (!_finalBike) Fail("there is no suspension to set: equip a bike and its upgrades first");
    const float factor = _currentBike->m_suspension_setting.at(v);
    for (const auto field : {&Bike::m_suspension_front_spring, &Bike::m_suspension_front_damp,
                             &Bike::m_suspension_rear_spring, &Bike::m_suspension_rear_damp}) {
        (*_finalBike).*field = (*_currentBike).*field * factor;
    }
}

void CurrentBikeDatas::SetupCurrentWeaponUpgrade(const WeaponStats& percentages) {
    if (!_currentWeapon) Fail("there is no weapon to upgrade: call SetupCurrentWeapon first");
    _finalWeapon = Weapon{Raised<WeaponStats>(*_currentWeapon, percentages)};
    // As with the bike, fields outside WeaponStats have to be carried over one by one.
    _finalWeapon->m_category = _currentWeapon->m_category;
    _finalWeapon->m_ammoStock = _currentWeapon->m_ammoStock;
}

const Bike& CurrentBikeDatas::GetCurrentBikeDatas() const {
    if (!_finalBike) Fail("no bike is equipped: call EnsureGameStarted first");
    // The reference is to the stored result, whose values change with the next merge or suspension
    // setting.
    return *_finalBike;
}

const Weapon& CurrentBikeDatas::GetupCurrentWeaponDatas() const {
    if (!_finalWeapon) Fail("no weapon is equipped: call EnsureGameStarted first");
    return *_finalWeapon;
}

}  // namespace KQ
