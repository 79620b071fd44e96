/*
 * Runs the list, the stand and the purchase that the item screens share, leaving to virtual
 * methods what depends on the kind of item. Start builds one button per listed item and selects
 * the restored one. A click or a step with GetNext then goes through SelectFromListButtons, which
 * stores the rank, shows the item and moves the highlight. Buy pays, records the ownership and
 * refreshes the locks before the subclass reacts. Ranks are positions in Catalogue(), and they
 * index the button list too, so both must keep the same order.
 */
#include "game/basecamp/ItemScreen.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/ButtonItemSelection.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/SaveAndLoad.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

namespace {

// Lets the scroll view jump to the item only to learn where the content must end up, then puts the
// content back and tweens it there. The old tween is killed so that two glides do not pull at the
// same content.
void GlideToCentre(Object& content, Object& item) {
    const Vec3 from = content.LocalPosition();
    content.GetInParents<ScrollView>()->CentreOn(item);
    const Vec3 to = content.LocalPosition();
    tween::Kill(content);
    tween::MoveLocal(content.SetLocalPosition(from), to, 0.4f).SetEase(Ease::InOutCirc);
}

}  // namespace

void ItemScreen::Clear(Object& holder) {
    for (const Ref<Object>& child : holder.Children()) child->SetActive(false);
    holder.DestroyChildren();
}

SoundManager& ItemScreen::Sounds() const {
    return *_basecamp->_soundManager;
}

void ItemScreen::Start() {
    BuildMenu();
    Register();
    // The masses are updated last, when an item is selected and this screen is registered to
    // receive them.
    GameSession::Instance().UpdateAllMass();
}

void ItemScreen::BuildMenu() {
    Clear(*_holderButtons);
    const std::vector<ListedItem> items = Catalogue();
    // Each rank keeps its slot, even without a button. With items displayed from missions 0, 2 and
    // 5 and a progression of 3, ranks 0 and 1 get buttons, while rank 2 stays null and is reported
    // as hidden.
    _buttonsSelection.assign(items.size(), nullptr);
    std::vector<int> hidden;
    for (int rank = 0; rank < std::ssize(items); ++rank) {
        if (items[rank].missionDisplay > GameSession::Instance().GetMissionProgressionLastPosition()) {
            hidden.push_back(rank);
        } else {
            _buttonsSelection[rank] = AddButton(rank, items[rank]);
        }
    }
    SetHidden(hidden);
    RebuildAllButtons();
    Select(Items().RestoreRank());
    SelectFromListButtonsStart();
}

ButtonItemSelection& ItemScreen::AddButton(int rank, const ListedItem& item) {
    Object& object = Instantiate(_traits.buttonTemplate, Placement{.parent = _holderButtons});
    object.SetName(item.id);
    object.Get<Button>()->_onClick.Add([self = Ref(this), rank] { self->SelectFromListButtons(rank); });

    ButtonItemSelection& button = *object.Get<ButtonItemSelection>();
    button.FeedButton(_traits.illustrationFolder + item.id,
                      item.category.empty() ? "" : Tr("category_" + item.category),
                      GameDatas::Instance().GetPriceText(PriceOf(item.id)));
    Decorate(button, item);
    return button;
}

void ItemScreen::RebuildAllButtons() {
    for (int rank = 0; rank < std::ssize(_buttonsSelection); ++rank) {
        if (_buttonsSelection[rank]) _buttonsSelection[rank]->Unlock(Items().IsOwnedByRank(rank));
    }
}

void ItemScreen::UpdateSelectedButton(int rank) {
    const Ref<ButtonItemSelection> selected = _buttonsSelection.at(rank);
    // A hidden item has no button; the highlight and the scroll position then stay as they were.
    if (!selected) return;
    for (const auto& button : _buttonsSelection) {
        if (button) button->SelectedButton(button == selected);
    }
    GlideToCentre(*_holderButtons, selected->Owner());
}

void ItemScreen::SelectFromListButtons(int rank) {
    // The rank is stored first, so that Select already finds this item as the selected one.
    Items().SelectRank(rank);
    Select(Items().IdByRank(rank));
    UpdateSelectedButton(rank);
}

void ItemScreen::SelectFromListButtonsStart() {
    UpdateSelectedButton(Items().SelectedRank());
}

void ItemScreen::GetNext(int way) {
    const int before = Items().SelectedRank();
    int rank = before;
    // Browse moves `rank` itself, so repeating the call walks on past hidden items: from rank 1
    // with rank 2 hidden, a `way` of 1 ends on rank 3. The stored selection is not used for the
    // walk.
    std::string id = Browse(way, rank);
    while (id == GameDatas::Invisible) id = Browse(way, rank);
    if (id == GameDatas::Outbound) {
        Items().SelectRank(before);  // it may have walked over hidden items on its way to the end
    } else {
        SelectFromListButtons(rank);
    }
}

Object& ItemScreen::PutOnStand(const std::string& id, Quat rotation) {
    Clear(*_stand);
    _objectToAnim = Instantiate(_traits.standFolder + id, {_stand, {0, _traits.dropHeight, 0}, rotation});
    // When items are changed within 0.1 seconds, the drop scheduled for the previous model is
    // still pending and would start a second animation on the new one.
    CancelInvoke(&ItemScreen::AnimObject);
    Invoke("AnimObject", &ItemScreen::AnimObject, 0.1f);
    return *_objectToAnim;
}

void ItemScreen::AnimObject() {
    // The lambda holds its own reference to the model, so a later change of _objectToAnim does not
    // redirect a running drop.
    const auto lift = [model = _objectToAnim](float height) { model->SetLocalPosition({0, height, 0}); };
    tween::Float(*_objectToAnim, _traits.dropHeight, 0, _traits.dropSeconds, lift)
        .SetEase(_traits.bounces ? Ease::OutElastic : Ease::OutBack);
}

bool ItemScreen::ShowOwnership() {
    const bool owned = Items().IsOwned(SelectedId());
    _buyButton->SetActive(!owned);
    _lockedIcon->SetActive(!owned);
    _buyButtonTf1->_text = Tr("BUY");
    _buyButtonTf2->_text = GameDatas::Instance().GetPriceText(PriceOf(SelectedId()));
    return owned;
}

// Builds the list anew at each call and searches it by id; the screen's priceKind decides which
// price of the row is used. An id without a row ends in Fail.
Price ItemScreen::PriceOf(const std::string& id) const {
    for (const ListedItem& item : Catalogue()) {
        if (item.id == id) return GameDatas::Instance().GetPriceToPay(*item.prices, _traits.priceKind);
    }
    Fail("there is no {} \"{}\" in the catalogue", _traits.priceKind, id);
}

bool ItemScreen::Pay(const Price& price) {
    GameSession& session = GameSession::Instance();
    // A balance equal to the price is enough. Otherwise the shop opens on the category of the
    // resource that is short, and nothing is spent.
    if (price.amount > session.GetPlayerResource(price.resource)) {
        _basecamp->OpenShopPanel(price.resource);
        _basecamp->AddRedAlerteMessage(Tr("NotEnoughResources"), true);
        return false;
    }
    session.SpendResource(price.resource, std::trunc(price.amount));
    _basecamp->UpdatePlayerResources();
    return true;
}

void ItemScreen::Buy() {
    const auto action = SaveAndLoad::OneAction();  // the price and the item reach the disk together
    // Ownership is tested first, so a second press on an item already bought never reaches Pay.
    if (Items().IsOwned(SelectedId()) || !Pay(PriceOf(SelectedId()))) return;
    Items().Own(SelectedId());
    // The buttons read ownership from the collection, so this must follow Own.
    RebuildAllButtons();
    OnBought();
}

void ItemScreen::UpdateMassTf() {
    const GameSession& session = GameSession::Instance();
    // The g format drops trailing zeros: 80.0 is printed as 80, and 7.5 stays 7.5.
    _massTf->_text = Tr("massRiderBike", {{"[TAG1]", fmt::format("{:g}", session.GetRiderEquipedMass())},
                                          {"[TAG2]", fmt::format("{:g}", session.GetBikeMass())}});
}

void ItemScreen::ShowTopSecretFile(bool show) {
    // The spin loops forever, so only this ends it when the file is hidden; it also stops a
    // repeated show from adding a second spin.
    tween::Kill(*_topSecretFile);
    _topSecretFile->SetActive(show);
    _dataPanel->SetActive(!show);
    if (show) tween::Spin(*_topSecretFile, {0, 360, 0}, 10).SetEase(Ease::Linear).Loops(Tween::Forever);
}

void ItemScreen::TopSecret() {
    _basecamp->AddRedAlerteMessage(Tr("TopSecretAlert"), true);
}

}  // namespace KQ
