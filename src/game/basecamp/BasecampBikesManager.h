/*
 * Runs the garage by filling in UpgradeScreen's hooks for bikes. The public bike methods that
 * browse and buy pass straight on to inherited ones, while the private overrides supply what is
 * particular to a bike: its catalogue, prices, bars and focus. Paint, suspension and the launch
 * warnings are added on top. Both launch warnings share one popup, so its text and play button are
 * set afresh at each opening. The highlighted paint button is remembered between calls, because
 * choosing another has to switch it off first.
 */
#pragma once

#include <array>

#include "engine/ui/Widget.h"
#include "game/basecamp/UpgradeScreen.h"

namespace KQ {

class BikeOnBaseCamp;
class ButtonPaintSelection;

/// The garage. Its bars are speed, boost, fuel, tilt and hit points.
class BasecampBikesManager : public UpgradeScreen {
public:
    static constexpr const char* PaintCategory = "paint";
    // Sizes both suspension arrays and bounds the loop that fills them, so settings run from 0 to
    // 4 and the text keys from ShockAbsorberSetting_0 to ShockAbsorberSetting_4.
    static constexpr int SuspensionSettings = 5;

    std::vector<engine::Ref<engine::Object>> _shownIfOwned;      ///< the play button, the green circle
    std::vector<engine::Ref<engine::Object>> _shownIfNotOwned;   ///< the container, the red circle
    engine::Ref<engine::ParticleSystem> _bikeExplosionParticle;  ///< as an owned bike arrives
    engine::Ref<engine::ParticleSystem> _upgradeExplosionParticle;

    engine::Ref<engine::ParticleSystem> _paintSpray;
    engine::Ref<engine::Object> _holderPaintPanel;
    engine::Ref<engine::Label> _holderPaintPanelTf;
    engine::Ref<engine::Object> _paintScrollerContentHolder;
    engine::Ref<engine::Label> _paintColorStatusTf;
    engine::Ref<engine::Object> _popupPaintUnlocked;
    engine::Ref<engine::Label> _popupPaintUnlockedTf;
    engine::Ref<engine::Object> _popupPaintUnlockedBottle;

    engine::Ref<DetailPanel> _panelBikeShockAbsorberDetail;
    engine::Ref<engine::Label> _panelBikeShockAbsorberDetailTf;
    // Indexed by setting, like the buttons below: entry 2 of both arrays belongs to setting 2.
    // Refreshing the panel dereferences all of them, so none may be left unset.
    std::array<engine::Ref<engine::Label>, SuspensionSettings> _panelBikeShockAbsorberSettingTf;
    std::array<engine::Ref<engine::Graphic>, SuspensionSettings> _shockAbsorberButtons;

    // Serves the ammo warning as well as the bike recommendation, whatever its name suggests.
    engine::Ref<engine::Object> _recommendedBikePopup;
    engine::Ref<engine::Object> _recommendedBikePopupWindow;
    engine::Ref<engine::Label> _recommendedBikePopupTf;
    // Active for a recommendation, which the player may ignore, and hidden for an ammo warning,
    // which blocks the launch.
    engine::Ref<engine::Button> _recommendedBikePopupPlay;

    BasecampBikesManager();

    void SelectBike(const std::string& id);
    void SelectBikeFromListButtons(int rank) { SelectFromListButtons(rank); }
    void SelectBikeFromListButtonsStart() { SelectFromListButtonsStart(); }
    void GetNextBike(int way) { GetNext(way); }
    void BuyBike() { Buy(); }
    void BuyBikeUpgrade() { BuyUpgrade(); }
    void PressUpgradeCategory(const std::string& category) override;

    // What the bars measure, of a bike with upgrades of these percentages
    static float ComputeBikeSpeed(const DrivingStats& bike, const DrivingStats& percentages);
    static float ComputeBikeBoost(const DrivingStats& bike, const DrivingStats& percentages);
    static float ComputeBikeFuel(const DrivingStats& bike, const DrivingStats& percentages);
    static float ComputeBikeTilt(const DrivingStats& bike, const DrivingStats& percentages);
    static float ComputeBikeHp(const DrivingStats& bike, const DrivingStats& percentages);

    // The launch checks' warning and the suspension: BasecampBikesPopups.cpp

    void OpenMissionAmmoWarningPopup();
    void OpenRecommendedBikePopup(bool open);

    // Opening refreshes the texts and the highlight first; closing leaves them as they are.
    void OpenPanelBikeShockAbsorberDetail(bool open);
    void ChangeBikeShockAborberSetting(int springSetting);

    // Paint: BasecampBikesPaint.cpp

    void OpenPaintPanel() { BuildPaintButtons(); }
    void BuildPaintButtons();
    /// Shows the button's paint on the stand, and keeps it unless it is locked.
    void ApplyPaint(ButtonPaintSelection& button);
    // `level` is the paint's rank and picks its name from the texts; without `permanent` the name
    // gets a suffix and blinks.
    void SetPaintColorStatus(int level, bool permanent);
    void ClosePopupPaintUnlocked();

private:
    ItemCollection& Items() const override;
    std::vector<ListedItem> Catalogue() const override;
    void SetHidden(const std::vector<int>& ranks) const override;
    std::string Browse(int way, int& selected) const override;
    // Lets the base class choose a bike through the same path as a direct call to SelectBike.
    void Select(const std::string& id) override { SelectBike(id); }
    void OnBought() override;
    void Register() override;
    void Decorate(ButtonItemSelection& button, const ListedItem& item) const override;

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

    // `text` is moved into the popup's label; `mayGoOn` decides whether the play button is
    // offered.
    void ShowLaunchWarning(std::string text, bool mayGoOn);
    void UpdatePanelBikeShockAborberSetting();
    void SetCurrentButtonSelected(ButtonPaintSelection& button);
    void SetupNextUpgradeForPaintUnlock();
    // Opens the popup on an exact match between the level sum and a threshold, so later upgrades
    // do not announce the same paint again.
    void CheckIfPaintUnlocked();
    void OpenPopupPaintUnlocked();

    engine::Ref<BikeOnBaseCamp> _bikeOnBaseCamp;
    // Empty until a paint has been highlighted, which is why it is tested before use.
    engine::Ref<ButtonPaintSelection> _currentButtonPaintSelection;
};

}  // namespace KQ
