/*
 * Plugs the weapons into the shared upgrade screen, answering its questions about lists, prices,
 * texts and bars from the catalogue and the session. SelectWeapon puts a model on the bench when
 * one is needed and keeps its accessories component. Focus and Unfocus later use that component to
 * turn the weapon into a hologram and back, together with the light and the camera's field of
 * view. Upgrades count as percentages: they are summed over a list of ids and applied to the plain
 * weapon only when a value is wanted.
 */
#include "game/basecamp/BasecampWeaponsManager.h"

#include "engine/anim/Tween.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/basecamp/BasecampWeaponAccessories.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

BasecampWeaponsManager::BasecampWeaponsManager()
    : UpgradeScreen({.priceKind = "weapon",
                     .buttonTemplate = "UI/ButtonWeapon",
                     .illustrationFolder = "Ui/Images/WeaponIllustration/",
                     .standFolder = "Weapons/baseCamp_",
                     .dropHeight = 0.2f,
                     .dropSeconds = 0.7f,
                     .bounces = false},
                    {WeaponUpgradeParts.begin(), WeaponUpgradeParts.end()}) {}

// The list

ItemCollection& BasecampWeaponsManager::Items() const {
    return GameSession::Instance().Weapons();
}

std::vector<ListedItem> BasecampWeaponsManager::Catalogue() const {
    return List(GameDatas::Instance().GetWeaponList());
}

void BasecampWeaponsManager::SetHidden(const std::vector<int>& ranks) const {
    // Clears the former marks first, so that only the weapons in `ranks` end up hidden.
    GameDatas::Instance().ResetInvisibleWeapon();
    for (const int rank : ranks) GameDatas::Instance().SetInvisibleWeapon(rank);
}

std::string BasecampWeaponsManager::Browse(int way, int& selected) const {
    return GameDatas::Instance().GetNextWeapon(way, selected);
}

void BasecampWeaponsManager::Register() {
    GameSession::Instance().SetBasecampWeaponsManager(this);
}

// The selection

void BasecampWeaponsManager::SelectWeapon(const std::string& id) {
    // When no new model is needed, the cached component stays as it is and goes on serving the
    // weapon already on the bench.
    if (NeedsModel(id)) _basecampWeaponAccessories = PutOnStand(id).Get<BasecampWeaponAccessories>();
    GameSession::Instance().SetCurrentWeaponId(id);
    ShowSelection();
    Sounds().Click();
    Sounds().SwapWeapon();
}

void BasecampWeaponsManager::OnBought() {
    // Goes through the normal selection once more, and NeedsModel alone decides whether the model
    // is replaced; unlike the suits, there is no flag for a fresh purchase.
    SelectWeapon(SelectedId());
    Sounds().UnlockWeapon();
    _upgradeParticle->Play();
    _unlockParticle->Play();
}

void BasecampWeaponsManager::Equip() const {
    const GameDatas& catalogue = GameDatas::Instance();
    CurrentBikeDatas& loadout = CurrentBikeDatas::Instance();
    loadout.SetupCurrentWeapon(catalogue.GetWeaponDatas(SelectedId()));
    // The plain weapon and the summed percentages are handed over apart, so the values of the
    // weapon passed above must not have the upgrades worked in already.
    loadout.SetupCurrentWeaponUpgrade(SumOf<WeaponStats>(InstalledUpgrades(), catalogue.GetWeaponUpgradeList()));
}

std::string BasecampWeaponsManager::ClassText() const {
    return Tr("detail_" + SelectedId());
}

// The upgrades come as an argument, so the same sum serves for any set of ids, installed or not.
// Each bar is the raised value over the catalogue's maximum: a raised damage of 30 against a
// maximum of 40 gives 0.75. The order of the five values is the order of the bars.
std::vector<float> BasecampWeaponsManager::BarValues(const std::vector<std::string>& upgrades) const {
    const GameDatas& catalogue = GameDatas::Instance();
    const Weapon& weapon = catalogue.GetWeaponDatas(SelectedId());
    const auto percentages = SumOf<WeaponStats>(upgrades, catalogue.GetWeaponUpgradeList());
    return {ComputeWeaponFireRate(weapon, percentages) / catalogue.GetMaxFireRate(),
            ComputeWeaponMaxAmmo(weapon, percentages) / catalogue.GetMaxMaxAmmo(),
            ComputeWeaponReloadTime(weapon, percentages) / catalogue.GetMaxReloadTime(),
            ComputeWeaponDamage(weapon, percentages) / catalogue.GetMaxDamage(),
            ComputeWeaponRange(weapon, percentages) / catalogue.GetMaxRange()};
}

// The parts

std::string BasecampWeaponsManager::UpgradeText(const std::string& textKey, const std::string& upgradeId) const {
    // Only the first value of the upgrade is shown, and without its sign: -15 reads as 15, so the
    // text behind `textKey` has to say whether it is a gain or a cut.
    const float percentage = GameDatas::Instance().GetValuesFromWeaponUpgrade(upgradeId).at(0);
    return Tr(textKey, {{"[TAG]", fmt::format("{}", std::abs(percentage))}});
}

Price BasecampWeaponsManager::UpgradePrice(const std::string& upgradeId) const {
    const GameDatas& catalogue = GameDatas::Instance();
    return catalogue.GetPriceToPay(catalogue.GetWeaponUpgrade(upgradeId), "weaponUpgrade");
}

void BasecampWeaponsManager::Install(const std::string& upgradeId) {
    // These two are here because the call asks for them; what they hold afterwards is not used.
    int level = 0;
    std::string part;
    GameSession::Instance().AddWeaponUpgradeToOwnedList(upgradeId, level, part);
}

void BasecampWeaponsManager::OnUpgraded() {
    _upgradeParticle->Play();
    Sounds().UpgradeWeapon();
}

void BasecampWeaponsManager::Focus(const std::string& category, int /*level*/) {
    _basecampWeaponAccessories->ShowVirtualParts(true, category);
    _basecampWeaponAccessories->AccelEffect();
    SetVirtualScene(true);
}

void BasecampWeaponsManager::Unfocus() {
    _basecampWeaponAccessories->ShowVirtualParts(false);
    SetVirtualScene(false);
}

void BasecampWeaponsManager::SetVirtualScene(bool on) {
    constexpr Color DimLight = Rgb(0x3a4e63);
    constexpr float NarrowField = 36;
    // Ends a light fade that is still under way, so that opening and closing a part within its one
    // second doesn't leave two fades pulling at the same colour.
    tween::Kill(*_lighNearWeapon);
    tween::Field(*_lighNearWeapon, &Light::_color, on ? DimLight : NormalLight, 1);
    _basecamp->_basecampCameraManager->ChangeField(on ? NarrowField : NormalField);
}

void BasecampWeaponsManager::ReturnCamera() {
    _basecamp->_basecampCameraManager->GoEquipment();
}

}  // namespace KQ
