/*
 * Fills the shop panel with one tile per pack that can be granted and shows them a category at a
 * time. The tiles are made once, at the first opening; after that DisplayCategory only switches
 * them on and off. A tile's buy button passes its pack's reference to BuyProduct, which does the
 * charging and granting.
 */
#include "game/basecamp/ShopManager.h"

#include <fmt/core.h>

#include "engine/scene/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/basecamp/BuyProduct.h"
#include "game/catalogue/GameDatas.h"
#include "game/run/SoundManager.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

const std::string Illustrations = "Ui/Images/ShopIllustrations/";
const std::map<std::string, int> IconToAddToValue{{"coin", 0}, {"bullet", 1}, {"gem", 3}, {"jerrycan", 5}};

std::string AmountText(const ShopPack& pack) {
    std::string text = pack.m_resourceAmountToPrint ? pack.m_resourceAmountString : "";
    // The icon is looked up by the whole resource id. A "gem" pack printing "500" gives
    // "500<sprite=3>", while a mixed pack such as "coin;gem" matches no key and gets no icon.
    if (const auto icon = IconToAddToValue.find(pack.m_resourceId); icon != IconToAddToValue.end())
        text += fmt::format("<sprite={}>", icon->second);
    return text;
}

}  // namespace

void PackSlot::Init(const ShopPack& pack) {
    _category = pack.m_category;
    _titleTf->_text = Tr("title_" + pack.m_ref);
    _amountTf->_text = AmountText(pack);
    // Without a translated detail the label keeps the text it already has.
    if (Lang::Instance().IsTextExist("detail_" + pack.m_ref)) _detailTf->_text = Tr("detail_" + pack.m_ref);
    _gainfreeHolder->SetActive(pack.m_gainFree != "0");
    _gainfreeHolderTf->_text = Tr("gainFree", {{"[TAG]", pack.m_gainFree}});
    _buyButtonTf->_text =
        pack.m_price == 0 ? Tr("free") : GameDatas::Instance().GetPriceText({pack.m_price, pack.m_currency});
    // The handler copies the reference, so it does not depend on `pack` staying alive.
    _buyButton->_onClick.Add([id = pack.m_ref] { BuyPack_resource(id); });
    _image->_sprite = Illustrations + pack.m_ref;
    _imageBg->_sprite = Illustrations + "shop_item_background_" + pack.m_category;
}

void PackSlot::BuyPack_resource(const std::string& idRef) {
    BuyProduct::GiveProduct(idRef, true);
}

void ShopManager::Init() {
    _initialized = true;
    for (const auto& [id, pack] : GameDatas::Instance().GetShopPackList()) {
        // A pack that GiveProduct would refuse gets no tile, so it is never offered here.
        if (!BuyProduct::CanGrant(pack)) continue;
        Object& tile = Instantiate("Shop/ShopPack", Placement{.parent = _packsHolder});
        tile.SetName(id);
        _packSlotList.push_back(tile.Get<PackSlot>());
        _packSlotList.back()->Init(pack);
    }
}

void ShopManager::OpenShopPanel(const std::string& from) {
    _shopPanel->SetActive(true);
    // The tiles must exist before DisplayCategory goes through them, and a second Init would add
    // every tile again.
    if (!_initialized) Init();
    DisplayCategory(from.empty() ? _currentShopCategory : from);
}

void ShopManager::DisplayCategory(const std::string& category) {
    _currentShopCategory = category;
    bool isEmpty = true;
    for (const Ref<PackSlot>& slot : _packSlotList) {
        // Free packs appear under each category, so a single one is enough to keep the empty
        // notice hidden.
        const bool shown = slot->GetCategory() == category || slot->GetCategory() == "free";
        slot->Owner().SetActive(shown);
        isEmpty &= !shown;
    }
    _emptyNotice->SetActive(isEmpty);
    for (const auto& [name, mark] : _categoryMarks) mark->SetActive(name == category);
    // Scrolls back to the start sideways and keeps the height.
    _packsHolder->SetLocalPosition({0, _packsHolder->LocalPosition().y, 0});
    _soundManager->Click();
    _soundManager->SwapPage();
}

void ShopManager::CloseShop() {
    _shopPanel->SetActive(false);
    _soundManager->Click();
}

}  // namespace KQ
