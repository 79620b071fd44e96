#pragma once

#include <optional>

#include "game/catalogue/Records.h"
#include "game/core/Singleton.h"

namespace KQ {

/// The equipped bike, weapon and suit, and the final stats that a mission uses: base + base × percentage / 100.
class CurrentBikeDatas : public Singleton<CurrentBikeDatas> {
public:
    /// Equips what GameSession has selected, with its installed upgrades, and weighs it.
    void EquipSelection();
    bool HasFinalBike() const { return _finalBike.has_value(); }

    /// These two recompute nothing: set the upgrades next.
    void SetupCurrentBike(const Bike& bike) { _currentBike = bike; }
    void SetupCurrentWeapon(const Weapon& weapon) { _currentWeapon = weapon; }
    void SetUpCurrentBikeUpgrades(const DrivingStats& percentages);
    void SetupCurrentWeaponUpgrade(const WeaponStats& percentages);
    /// A suit's values add to the upgrades as percentage points: 1.05 gives 1.05 %.
    void SetupCurrentSuit(const Suit& suit);

    /// Applies a suspension setting, 0..4, to the final bike; without one, the setting stored for the selected bike.
    void UpdateSuspensionDatas(int v);
    void UpdateSuspensionDatas();
    /// The setting that is stored for the selected bike.
    static int GetSuspensionSetting();
    /// Stores a setting for the selected bike, and applies it.
    void SetSuspensionSetting(int v);

    /// The final records. They throw until they have been computed.
    const Bike& GetCurrentBikeDatas() const;
    const Weapon& GetupCurrentWeaponDatas() const;

    /// The catalogue's records, as equipped.
    const std::optional<Weapon>& GetEquippedWeapon() const { return _currentWeapon; }
    const std::optional<Suit>& GetEquippedSuit() const { return _currentSuit; }

private:
    void MergeAllUpgradesBike();

    std::optional<Bike> _currentBike;
    std::optional<Weapon> _currentWeapon;
    std::optional<Suit> _currentSuit;
    DrivingStats _percentFromBike;
    std::optional<Bike> _finalBike;
    std::optional<Weapon> _finalWeapon;
};

}  // namespace KQ
