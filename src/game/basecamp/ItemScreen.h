#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/catalogue/Records.h"
#include "game/core/GameSession.h"

namespace engine {
class Button;
class Image;
class Label;
class ParticleSystem;
}  // namespace engine

namespace KQ {

class Basecamp;
class ButtonItemSelection;
class SoundManager;

/// A line of an item screen's list.
struct ListedItem {
    std::string id;
    int missionDisplay = 0;
    std::string category;  ///< empty for a suit
    const PriceColumns* prices = nullptr;
};

/// What the garage, the armory and the outfit screen share: a list of items, the selected one on a stand, its stat
/// bars, and its purchase. It lives on an object that stays active, so that the loadout is known on every screen.
class ItemScreen : public ItemMenu {
public:
    engine::Ref<Basecamp> _basecamp;
    engine::Ref<engine::Object> _mainUiScreen;
    engine::Ref<engine::Object> _holderButtons;  ///< the content of a scroll view
    engine::Ref<engine::Object> _stand;          ///< its only child is the model
    engine::Ref<engine::Label> _title;
    engine::Ref<engine::Label> _massTf;
    engine::Ref<engine::Object> _dataPanel;
    std::vector<engine::Ref<engine::Image>> _barsCurrent;  ///< in the order that each screen's header gives
    engine::Ref<engine::Object> _buyButton;
    engine::Ref<engine::Label> _buyButtonTf1;  ///< "buy"
    engine::Ref<engine::Label> _buyButtonTf2;  ///< the price
    engine::Ref<engine::Object> _lockedIcon;
    engine::Ref<engine::Object> _topSecretFile;
    engine::Ref<engine::ParticleSystem> _upgradeParticle;
    engine::Ref<engine::ParticleSystem> _unlockParticle;

    void ActivateMainScreen(bool active) { _mainUiScreen->SetActive(active); }
    void BuildMenu();
    void SelectFromListButtons(int rank);
    /// Highlights the stored rank.
    void SelectFromListButtonsStart();
    /// `way` is +1 or -1. At either end of what is listed nothing happens.
    void GetNext(int way);
    void Buy();
    void UpdateMassTf() override;
    virtual void ShowTopSecretFile(bool show);
    void TopSecret();

protected:
    /// What differs between the screens in name or number only.
    struct Traits {
        const char* priceKind;  ///< see GameDatas::GetPriceToPay
        const char* buttonTemplate;
        const char* illustrationFolder;
        const char* standFolder;
        float dropHeight;  ///< metres
        float dropSeconds;
        bool bounces;
    };

    explicit ItemScreen(const Traits& traits) : _traits(traits) {}

    /// The lines of a table of the catalogue.
    template <class Record>
    static std::vector<ListedItem> List(const Table<Record>& table) {
        std::vector<ListedItem> items;
        for (const auto& [id, record] : table) {
            items.push_back({.id = id, .missionDisplay = record.m_missionDisplay, .prices = &record});
            if constexpr (requires(const Record& row) { row.m_category; }) items.back().category = record.m_category;
        }
        return items;
    }
    /// Destroys the children of `holder`, and takes them out of its layout at once.
    static void Clear(engine::Object& holder);

    SoundManager& Sounds() const;
    const std::string& SelectedId() const { return Items().SelectedId(); }
    /// Replaces the model on the stand; the new one drops in.
    engine::Object& PutOnStand(const std::string& id, engine::Quat rotation = engine::NoRotation);
    /// Shows either the lock and the price of the selected item, or neither. True if it is owned.
    bool ShowOwnership();
    /// Takes the price from the player, or sends them to the shop and returns false.
    bool Pay(const Price& price);
    /// Shows the item, and makes it the one the player rides with.
    virtual void Select(const std::string& id) = 0;

private:
    virtual ItemCollection& Items() const = 0;
    virtual std::vector<ListedItem> Catalogue() const = 0;
    /// Tells the catalogue which ranks are not listed.
    virtual void SetHidden(const std::vector<int>& ranks) const = 0;
    /// As GameDatas::GetNextBike.
    virtual std::string Browse(int way, int& selected) const = 0;
    /// The selected item has just become the player's: selects it again, and celebrates.
    virtual void OnBought() = 0;
    /// Tells the player's state where to send the masses.
    virtual void Register() = 0;
    virtual void Decorate(ButtonItemSelection& /*button*/, const ListedItem& /*item*/) const {}

    void Start() override;
    ButtonItemSelection& AddButton(int rank, const ListedItem& item);
    void UpdateSelectedButton(int rank);
    void RebuildAllButtons();
    Price PriceOf(const std::string& id) const;
    void AnimObject();

    Traits _traits;
    std::vector<engine::Ref<ButtonItemSelection>> _buttonsSelection;  ///< by rank; unset for a hidden item
    engine::Ref<engine::Object> _objectToAnim;
};

}  // namespace KQ
