/*
 * Fills in the bike side of the shared upgrade screen: where bikes and their upgrades come from,
 * what they cost, how their bars are worked out and which effects follow a purchase. Choosing a
 * bike puts its model on the stand if needed, records it as current and refreshes what depends on
 * it. Parts and paint go through the same category press, but paint has a panel of its own.
 * Focusing and unfocusing work on the model that the last selection put on the stand, so a bike
 * must be selected first.
 */
#include "game/basecamp/BasecampBikesManager.h"

#include "engine/render/ParticleSystem.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/basecamp/BikeOnBaseCamp.h"
#include "game/basecamp/ButtonItemSelection.h"
#include "game/basecamp/DetailPanel.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

BasecampBikesManager::BasecampBikesManager()
    : UpgradeScreen({.priceKind = "bike",
                     .buttonTemplate = "UI/ButtonBike",
                     .illustrationFolder = "Ui/Images/BikeIllustration/",
                     .standFolder = "Bikes/baseCamp_",
                     .dropHeight = 0.6f,
                     .dropSeconds = 1,
                     .bounces = true},
                    {BikeUpgradeParts.begin(), BikeUpgradeParts.end()}) {}

// The list

ItemCollection& BasecampBikesManager::Items() const {
    return GameSession::Instance().Bikes();
}

std::vector<ListedItem> BasecampBikesManager::Catalogue() const {
    return List(GameDatas::Instance().GetBikeList());
}

void BasecampBikesManager::SetHidden(const std::vector<int>& ranks) const {
    // The hidden ranks replace the former ones; without the reset, bikes hidden earlier would stay
    // hidden.
    GameDatas::Instance().ResetInvisibleBike();
    for (const int rank : ranks) GameDatas::Instance().SetInvisibleBike(rank);
}

std::string BasecampBikesManager::Browse(int way, int& selected) const {
    return GameDatas::Instance().GetNextBike(way, selected);
}

void BasecampBikesManager::Register() {
    GameSession::Instance().SetBasecampBikesManager(this);
}

void BasecampBikesManager::Decorate(ButtonItemSelection& button, const ListedItem& item) const {
    button.SetColor(GameDatas::Instance().GetButtonBikeColorByCategory(item.category));
}

// The selection

void BasecampBikesManager::SelectBike(const std::string& id) {
    // The model and its paint are renewed only when the stand needs another one; everything below
    // runs on each selection, even of the same bike.
    if (NeedsModel(id)) {
        _bikeOnBaseCamp = PutOnStand(id).Get<BikeOnBaseCamp>();
        SetPaintColorStatus(_bikeOnBaseCamp->ChangeBikeColorFromStart(id), true);
    }
    GameSession::Instance().SetCurrentBikeId(id);
    // The answer drives both lists of objects, so one list is on exactly when the other is off.
    const bool owned = ShowSelection();
    for (const Ref<Object>& object : _shownIfOwned) object->SetActive(owned);
    for (const Ref<Object>& object : _shownIfNotOwned) object->SetActive(!owned);
    if (owned) _bikeExplosionParticle->Play();
    Sounds().Click();
    Sounds().SwapBike();
    // The shock absorber panel shows settings of the selected bike, so it is refreshed if it is
    // open during the change.
    if (_panelBikeShockAbsorberDetail->IsOpen()) UpdatePanelBikeShockAborberSetting();
    _basecamp->FeedRecommendedBike();
}

void BasecampBikesManager::OnBought() {
    // Selects the same bike again, so that the objects for owned and unowned bikes change over and
    // the rest of the screen follows.
    SelectBike(SelectedId());
    Sounds().UnlockBike();
    _unlockParticle->Play();
}

void BasecampBikesManager::Equip() const {
    const GameDatas& catalogue = GameDatas::Instance();
    CurrentBikeDatas& loadout = CurrentBikeDatas::Instance();
    loadout.SetupCurrentBike(catalogue.GetBikeDatas(SelectedId()));
    // The bike's own figures go in first, then the summed effects of its installed upgrades, which
    // are kept apart from them.
    loadout.SetUpCurrentBikeUpgrades(SumOf<DrivingStats>(InstalledUpgrades(), catalogue.GetBikeUpgradeList()));
}

std::string BasecampBikesManager::ClassText() const {
    return Tr("class_bike_" + GameDatas::Instance().GetBikeDatas(SelectedId()).m_category);
}

// The bars

std::vector<float> BasecampBikesManager::BarValues(const std::vector<std::string>& upgrades) const {
    // The upgrades are passed in rather than read from the bike, so the same sums can serve any
    // set of them. Each bar is a share of the catalogue's maximum: a speed of 30 against a maximum
    // of 40 gives 0.75. The order is speed, boost, fuel, tilt and health, and whoever reads the
    // list must keep to it.
    const GameDatas& catalogue = GameDatas::Instance();
    const Bike& bike = catalogue.GetBikeDatas(SelectedId());
    const auto percentages = SumOf<DrivingStats>(upgrades, catalogue.GetBikeUpgradeList());
    return {ComputeBikeSpeed(bike, percentages) / catalogue.GetMaxSpeed(),
            ComputeBikeBoost(bike, percentages) / catalogue.GetMaxBoost(),
            ComputeBikeFuel(bike, percentages) / catalogue.GetMaxFuel(),
            ComputeBikeTilt(bike, percentages) / catalogue.GetMaxTilt(),
            ComputeBikeHp(bike, percentages) / catalogue.GetMaxHp()};
}

float BasecampBikesManager::ComputeBikeSpeed(const DrivingStats& bike, const DrivingStats& percentages) {
    return Raised(bike, percentages).m_speedMax;
}

float BasecampBikesManager::ComputeBikeBoost(const DrivingStats& bike, const DrivingStats& percentages) {
    const DrivingStats raised = Raised(bike, percentages);
    // Boost acceleration weighs ten times as much as plain acceleration: 3 and 5 give 35.
    return raised.m_boostAccel * 10 + raised.m_accel;
}

float BasecampBikesManager::ComputeBikeFuel(const DrivingStats& bike, const DrivingStats& percentages) {
    return Raised(bike, percentages).m_fuelStockMax;
}

float BasecampBikesManager::ComputeBikeTilt(const DrivingStats& bike, const DrivingStats& percentages) {
    const DrivingStats raised = Raised(bike, percentages);
    // Ground and air tilt share one bar, so a gain in either lengthens it equally.
    return raised.m_tiltGround + raised.m_tiltAir;
}

float BasecampBikesManager::ComputeBikeHp(const DrivingStats& bike, const DrivingStats& percentages) {
    return Raised(bike, percentages).m_hpMax;
}

// The parts

void BasecampBikesManager::PressUpgradeCategory(const std::string& category) {
    // Runs for every category, so the paint panel and the last part's animation are gone before
    // the next choice opens anything.
    Unfocus();
    if (category != PaintCategory) return UpgradeScreen::PressUpgradeCategory(category);
    Sounds().Click();
    SetCategory(category);
    // Paint has no part to look at closely, so the camera goes back to the general garage view.
    _holderPaintPanel->SetActive(true);
    BuildPaintButtons();
    ReturnCamera();
}

std::string BasecampBikesManager::UpgradeText(const std::string& textKey, const std::string& upgradeId) const {
    const std::vector<float> values = GameDatas::Instance().GetValuesFromUpgrade(upgradeId);
    // The upgrade must supply at least three values, even if the text uses fewer: all three tags
    // are filled in each time, and `at` throws when an index is missing.
    const auto value = [&values](size_t index) { return fmt::format("{}", values.at(index)); };
    return Tr(textKey, {{"[TAG0]", value(0)}, {"[TAG1]", value(1)}, {"[TAG2]", value(2)}});
}

Price BasecampBikesManager::UpgradePrice(const std::string& upgradeId) const {
    const GameDatas& catalogue = GameDatas::Instance();
    return catalogue.GetPriceToPay(catalogue.GetBikeUpgrade(upgradeId), "bikeUpgrade");
}

void BasecampBikesManager::Install(const std::string& upgradeId) {
    // The call needs variables for the level and the part, but nothing here uses them afterwards.
    int level = 0;
    std::string part;
    GameSession::Instance().AddBikeUpgradeToOwnedList(upgradeId, level, part);
}

void BasecampBikesManager::OnUpgraded() {
    _upgradeExplosionParticle->Play();
    _upgradeParticle->Play();
    Sounds().UpgradeBike();
    // Checked after each upgrade, since Install has by then added the new part to the owned ones.
    CheckIfPaintUnlocked();
}

void BasecampBikesManager::Focus(const std::string& category, int level) {
    _bikeOnBaseCamp->StartBikeUpgradeAnimation(category, level);
    // Each category that can be focused needs a camera in the model's map, because `at` throws for
    // an unknown key.
    _basecamp->_basecampCameraManager->GoBikeUpgradeFocus(*_bikeOnBaseCamp->_camByUpgradeType.at(category));
}

void BasecampBikesManager::Unfocus() {
    // Closes the paint panel as well as the animation, so leaving a part and leaving paint take
    // the same path.
    _holderPaintPanel->SetActive(false);
    _bikeOnBaseCamp->HideAnimation();
}

void BasecampBikesManager::ReturnCamera() {
    _basecamp->_basecampCameraManager->GoBikeUpgrade();
}

}  // namespace KQ
