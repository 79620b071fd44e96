/*
 * Declares the armory screen as a set of answers to the hooks of UpgradeScreen, with thin public
 * entries that pass button presses on to the base. The static Compute functions need no screen,
 * since they work only on the stats they are given. Choices made by the base come back through
 * Select, so they take the same path as a direct call of SelectWeapon.
 */
#pragma once

#include "engine/geometry/Color.h"
#include "game/basecamp/UpgradeScreen.h"

namespace engine {
class Light;
}

namespace KQ {

class BasecampWeaponAccessories;

/// The armory. Its bars are those of WeaponStats, in that order. An open part is shown as a hologram.
class BasecampWeaponsManager : public UpgradeScreen {
public:
    // The colour that the light fades back to when a part is closed. If the lamp starts with
    // another colour, it won't return to that one.
    static constexpr engine::Color NormalLight = engine::Rgb(0x92b7de);
    // The field of view restored on closing a part; the narrow one used meanwhile is in
    // SetVirtualScene.
    static constexpr float NormalField = 60;  ///< degrees

    engine::Ref<engine::Light> _lighNearWeapon;

    BasecampWeaponsManager();

    void SelectWeapon(const std::string& id);
    void SelectWeaponFromListButtons(int rank) { SelectFromListButtons(rank); }
    void GetNextWeapon(int way) { GetNext(way); }
    void BuyWeapon() { Buy(); }
    void BuyWeaponUpgrade() { BuyUpgrade(); }
    void PressWeaponUpgradeCategory(const std::string& category) { PressUpgradeCategory(category); }

    // What the bars measure, of a weapon with upgrades of these percentages
    static float ComputeWeaponFireRate(const WeaponStats& weapon, const WeaponStats& percentages) {
        // Raised works on the whole set of stats and one field is then picked, so the five
        // functions share one rule for applying percentages.
        return Raised(weapon, percentages).m_fireRate;
    }
    static float ComputeWeaponMaxAmmo(const WeaponStats& weapon, const WeaponStats& percentages) {
        return Raised(weapon, percentages).m_maxAmmo;
    }
    static float ComputeWeaponReloadTime(const WeaponStats& weapon, const WeaponStats& percentages) {
        return Raised(weapon, percentages).m_reloadTime;
    }
    static float ComputeWeaponDamage(const WeaponStats& weapon, const WeaponStats& percentages) {
        return Raised(weapon, percentages).m_damage;
    }
    static float ComputeWeaponRange(const WeaponStats& weapon, const WeaponStats& percentages) {
        return Raised(weapon, percentages).m_range;
    }

private:
    ItemCollection& Items() const override;
    std::vector<ListedItem> Catalogue() const override;
    void SetHidden(const std::vector<int>& ranks) const override;
    std::string Browse(int way, int& selected) const override;
    void Select(const std::string& id) override { SelectWeapon(id); }
    void OnBought() override;
    void Register() override;

    void Equip() const override;
    std::vector<float> BarValues(const std::vector<std::string>& upgrades) const override;
    std::string ClassText() const override;
    std::string UpgradeText(const std::string& textKey, const std::string& upgradeId) const override;
    Price UpgradePrice(const std::string& upgradeId) const override;
    void Install(const std::string& upgradeId) override;
    void OnUpgraded() override;
    void Focus(const std::string& category, int level) override;
    void Unfocus() override;
    void ReturnCamera() override;

    void SetVirtualScene(bool on);

    // Set by SelectWeapon and used unchecked by Focus and Unfocus, so a weapon must be on the
    // bench before a part is opened.
    engine::Ref<BasecampWeaponAccessories> _basecampWeaponAccessories;
};

}  // namespace KQ
