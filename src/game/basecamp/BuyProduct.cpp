/*
 * Turns a shop pack into goods in the player's session. GiveProduct looks the pack up, has
 * CanGrant check it, charges for it if asked, then hands each id to Grant with the amount at the
 * same position. Grant sends a catalogue item to the owned list that WayToOwn picks and records
 * other ids as pickups. Its return lines make up the receipt, and the basecamp's displays are
 * refreshed once the session has changed.
 */
#include "game/basecamp/BuyProduct.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Find.h"
#include "engine/scene/Log.h"
#include "engine/scene/Strings.h"
#include "game/basecamp/Basecamp.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

bool IsCurrency(const std::string& id) {
    return id == "coin" || id == "gem";
}

bool IsSupply(const std::string& id) {
    return id == "bullet" || id == "jerrycan";
}

using Own = void (GameSession::*)(const std::string&);

/// Null for what is no item of the catalogue.
Own WayToOwn(const std::string& id) {
    const GameDatas& catalogue = GameDatas::Instance();
    if (catalogue.GetBikeList().contains(id)) return &GameSession::AddBikeToOwnedList;
    if (catalogue.GetWeaponList().contains(id)) return &GameSession::AddWeaponToOwnedList;
    if (catalogue.GetSuitList().contains(id)) return &GameSession::AddSuitToOwnedList;
    if (catalogue.GetDeviceList().contains(id)) return &GameSession::AddDeviceToOwnedList;
    return nullptr;
}

/// Returns its line of the receipt.
std::string Grant(const std::string& id, const std::string& amount) {
    GameSession& session = GameSession::Instance();
    // An item is added to its owned list once; the amount goes only into the receipt line.
    if (const Own own = WayToOwn(id)) {
        (session.*own)(id);
        return "+" + amount + " " + Tr("title_" + id);
    }
    // An amount that does not parse as an integer is recorded as 0.
    session.RecordPickupItem(id, static_cast<float>(ParseInteger(amount).value_or(0)));
    return "+" + amount + (IsCurrency(id) ? Tr(id + "Icon") : " " + Tr(id));
}

}  // namespace

bool BuyProduct::CanGrant(const ShopPack& pack) {
    const std::vector<std::string> ids = Split(pack.m_resourceId, ';');
    // Ids and amounts pair up by position, so their counts must match: "coin;bullet" goes with
    // "100;20", while "100" alone is refused.
    return ids.size() == Split(pack.m_resourceAmount, ';').size() &&
           std::ranges::all_of(ids, [](const auto& id) { return IsCurrency(id) || IsSupply(id) || WayToOwn(id); });
}

void BuyProduct::GiveProduct(const std::string& idLong, bool paidWithResources) {
    const ShopPack& pack = GameDatas::Instance().GetShopPackDatas(idLong);
    // This comes before the charge, so a refused pack leaves the player's resources alone.
    if (!CanGrant(pack))
        Fail("the pack \"{}\" cannot be granted: \"{}\" is not in the catalogue", idLong, pack.m_resourceId);
    Basecamp& basecamp = *FindOfType<Basecamp>();
    GameSession& session = GameSession::Instance();
    const auto action = SaveAndLoad::OneAction();  // the price and the pack reach the disk together
    if (paidWithResources) {
        // Having exactly the price is enough. The return leaves before anything is spent or
        // granted.
        if (session.GetPlayerResource(pack.m_currency) < pack.m_price) {
            basecamp.AddRedAlerteMessage(Tr("NotEnoughResources"), true);
            return;
        }
        session.SpendResource(pack.m_currency, std::trunc(pack.m_price));
    }

    const std::vector<std::string> ids = Split(pack.m_resourceId, ';');
    const std::vector<std::string> amounts = Split(pack.m_resourceAmount, ';');
    std::string receipt = Tr("buyWithResourceMessage") + "<br>";
    for (size_t i = 0; i < ids.size(); ++i) receipt += Grant(ids[i], amounts[i]) + "<br>";
    basecamp.OpenPopupBuyMessage(receipt);
    basecamp.UpdatePlayerResources();
    basecamp.CheckX2Icons();
    basecamp.CheckEmptyResources();
}

}  // namespace KQ
