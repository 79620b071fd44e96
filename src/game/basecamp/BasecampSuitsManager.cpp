/*
 * Plugs the suits into the shared item screen: the constructor hands over the folders, price kind
 * and drop motion, and the overrides answer from GameSession and GameDatas. Choosing a suit ends
 * in SelectSuit, which stands up the mannequin, records the suit in the session and refreshes the
 * bars. The skin, helmet and backpack buttons change the session first and then have the mannequin
 * catch up through its Check methods. They use the component that SelectSuit caches, so a suit has
 * to be selected before they are pressed.
 */
#include "game/basecamp/BasecampSuitsManager.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/basecamp/CharacterControllerBasecamp.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/decor/RotationObject.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

BasecampSuitsManager::BasecampSuitsManager()
    : ItemScreen({.priceKind = "suit",
                  .buttonTemplate = "UI/ButtonSuit",
                  .illustrationFolder = "Ui/Images/SuitIllustration/",
                  .standFolder = "Suits/",
                  .dropHeight = 0.2f,
                  .dropSeconds = 0.7f,
                  .bounces = false}) {}

// The list

ItemCollection& BasecampSuitsManager::Items() const {
    return GameSession::Instance().Suits();
}

std::vector<ListedItem> BasecampSuitsManager::Catalogue() const {
    return List(GameDatas::Instance().GetSuitList());
}

void BasecampSuitsManager::SetHidden(const std::vector<int>& ranks) const {
    // Reset comes first, so `ranks` is the whole set of hidden suits and not an addition to the
    // last one; an empty list hides none.
    GameDatas::Instance().ResetInvisibleSuit();
    for (const int rank : ranks) GameDatas::Instance().SetInvisibleSuit(rank);
}

std::string BasecampSuitsManager::Browse(int way, int& selected) const {
    return GameDatas::Instance().GetNextSuit(way, selected);
}

void BasecampSuitsManager::Register() {
    GameSession::Instance().SetBasecampSuitsManager(this);
}

// The selection

void BasecampSuitsManager::SelectSuit(const std::string& id) {
    CurrentBikeDatas::Instance().SetupCurrentSuit(GameDatas::Instance().GetSuitDatas(id));
    // Reads and clears the flag in one step, so it spares the mannequin for one selection only. In
    // that case the two cached components stay those of the earlier selection, which must
    // therefore have taken place.
    if (!std::exchange(_justUnlocked, false)) {
        Object& mannequin = PutOnStand(id, Euler(0, Random().Range(0, 360), 0));
        _characterControllerBasecamp = mannequin.Get<CharacterControllerBasecamp>();
        _rotationObject = mannequin.Get<RotationObject>();
        ShowTopSecretFile(false);
    }
    GameSession::Instance().SetCurrentSuitId(id);
    GameSession::Instance().UpdateAllMass();
    UpdateSuitAndUpgradesDatas();
    ShowOwnership();
    _characterControllerBasecamp->CheckBackpack();
    _characterControllerBasecamp->CheckHelmet();
    _characterControllerBasecamp->CheckSkinColor();
    Sounds().Click();
    Sounds().SwapSuit();
}

// The flag has to be up before SelectSuit runs, or the mannequin would be replaced by a new one at
// a random angle in the middle of the purchase. The spin then acts on the same figure that the
// player was looking at.
void BasecampSuitsManager::OnBought() {
    _justUnlocked = true;
    SelectSuit(SelectedId());
    _upgradeParticle->Play();
    _rotationObject->AccelEffect();
    Sounds().UnlockSuit();
}

void BasecampSuitsManager::UpdateSuitAndUpgradesDatas() {
    const GameDatas& catalogue = GameDatas::Instance();
    const Suit& suit = catalogue.GetSuitDatas(SelectedId());
    const HelmetData& helmet = catalogue.GetHelmetsDatas(GameSession::Instance().GetHelmetStatus());
    _title->_text = Tr("title_" + SelectedId());
    _barsCurrent.at(0)->_fillAmount = ComputeSuitSpeedMax(suit) / catalogue.GetMaxSpeedMax_suit();
    _barsCurrent.at(1)->_fillAmount = ComputeSuitAccel(suit) / catalogue.GetMaxAccel_suit();
    // Despite its name, m_additionalHp is a factor and not a sum: 100 hit points with a helmet of
    // 1.2 and a catalogue maximum of 150 fill 120 / 150 = 0.8 of the bar.
    _barsCurrent.at(2)->_fillAmount = ComputeSuitHpMax(suit) * helmet.m_additionalHp / catalogue.GetMaxHpMax_suit();
}

void BasecampSuitsManager::PressBackFromUpgradeCategory() {
    _holderUpgradePanel->SetActive(false);
    _buyButton->SetActive(false);
    for (const Ref<Object>& object : _holderUpgradeClipToHide) object->SetActive(true);
    _basecamp->_basecampCameraManager->GoEquipment();
    Sounds().Click();
    Sounds().SwapPage();
}

// The rider

void BasecampSuitsManager::ChangeGender() {
    GameSession::Instance().ChangeGender();
    // The suits are set up anew before the menu is built, so that the menu doesn't list those of
    // the former gender.
    GameDatas::Instance().SetupSuits();
    BuildMenu();
}

void BasecampSuitsManager::ChanceSkinColor() {
    GameSession::Instance().ChangeSkinColor();
    _characterControllerBasecamp->CheckSkinColor();
    Sounds().Click();
}

void BasecampSuitsManager::HelmetOnOffChange() {
    GameSession::Instance().HelmetChange();
    _characterControllerBasecamp->CheckHelmet();
    GameSession::Instance().UpdateAllMass();
    // The helmet weighs in the hit point bar, so the bars are refreshed here; the backpack enters
    // none of them, and ChangeBackpack leaves them alone.
    UpdateSuitAndUpgradesDatas();
    Sounds().Click();
    Sounds().SwapHelmet();
}

void BasecampSuitsManager::ChangeBackpack() {
    GameSession::Instance().BackpackChange();
    _characterControllerBasecamp->CheckBackpack();
    ShowBackpackContent();
    GameSession::Instance().UpdateAllMass();
    Sounds().Click();
    Sounds().SwapHelmet();
}

void BasecampSuitsManager::ShowBackpackContent() {
    const int state = GameSession::Instance().GetBackpackStatus();
    const BackpackContent& content = GameDatas::Instance().GetBackpacksContent(state);
    _backpackPopupTf->_text =
        Tr(fmt::format("backpack_detail_{}", state),
           {{"[AMMO]", std::to_string(content.m_ammo)}, {"[JERRYCAN]", fmt::format("{}", content.m_jerrycan)}});
    _backpackPopup->SetActive(true);
    // Starts the five seconds afresh. With presses at 0 s and 3 s, the hide left from the first
    // would otherwise close the popup at 5 s instead of 8 s.
    CancelInvoke(&BasecampSuitsManager::HideBackpackContent);
    Invoke("HideBackpackContent", &BasecampSuitsManager::HideBackpackContent, 5);
}

}  // namespace KQ
