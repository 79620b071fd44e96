#pragma once

#include "game/basecamp/ItemScreen.h"

namespace KQ {

class CharacterControllerBasecamp;
class RotationObject;

/// The outfit screen. Its bars are speed, acceleration and hit points.
class BasecampSuitsManager : public ItemScreen {
public:
    engine::Ref<engine::Object> _holderUpgradePanel;                    ///< the detail that the way back closes
    std::vector<engine::Ref<engine::Object>> _holderUpgradeClipToHide;  ///< and what it shows again
    engine::Ref<engine::Object> _backpackPopup;
    engine::Ref<engine::Label> _backpackPopupTf;

    BasecampSuitsManager();

    void SelectSuit(const std::string& id);
    void SelectSuitFromListButtons(int rank) { SelectFromListButtons(rank); }
    void GetNextSuit(int way) { GetNext(way); }
    void BuySuit() { Buy(); }
    /// Closes the detail, and turns to the armory.
    void PressBackFromUpgradeCategory();

    // Each goes on to the next of its states.
    void ChangeGender();
    void ChanceSkinColor();
    void HelmetOnOffChange();
    void ChangeBackpack();

    // What the bars measure; suits have no upgrades
    static float ComputeSuitSpeedMax(const Suit& suit) { return suit.m_speedMax; }
    static float ComputeSuitAccel(const Suit& suit) { return suit.m_accel; }
    static float ComputeSuitHpMax(const Suit& suit) { return suit.m_hpMax; }

private:
    ItemCollection& Items() const override;
    std::vector<ListedItem> Catalogue() const override;
    void SetHidden(const std::vector<int>& ranks) const override;
    std::string Browse(int way, int& selected) const override;
    void Select(const std::string& id) override { SelectSuit(id); }
    void OnBought() override;
    void Register() override;

    void UpdateSuitAndUpgradesDatas();
    void ShowBackpackContent();
    void HideBackpackContent() { _backpackPopup->SetActive(false); }

    bool _justUnlocked = false;  ///< the selection that follows a purchase keeps the mannequin
    engine::Ref<CharacterControllerBasecamp> _characterControllerBasecamp;
    engine::Ref<RotationObject> _rotationObject;
};

}  // namespace KQ
