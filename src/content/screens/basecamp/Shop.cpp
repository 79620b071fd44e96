/*
 * Builds the shop page and the template for one pack tile. AddShop puts the shop manager on the
 * basecamp's own object and hands it the hidden page, the row for packs, the notice for an empty
 * shelf and a selection mark for each category. Category buttons call back into the manager by
 * name. Tiles are made separately, through the template that RegisterShopTile announces, and each
 * carries a PackSlot that holds its changeable parts.
 */
#include "content/screens/basecamp/Shell.h"
#include "engine/scene/Templates.h"
#include "game/basecamp/ShopManager.h"

namespace content::basecamp {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 TileSize{248, 472};
constexpr float PictureHeight = 25 * Gap;

struct Category {
    const char* name;
    const char* icon;
    const char* textKey;
};

/// Those that have packs to sell.
constexpr Category Categories[] = {
    {"coin", "coin", "menu_coins"}, {"ammo", "bullet", "menu_ammo"}, {"jerrycan", "fuel", "menu_jerrycan"}};

void BuildTile(Object& root) {
    // The card below fills its parent, so the tile gets its size from this rectangle.
    root.Add<Rect>(Centre, TileSize);
    auto& slot = root.Add<KQ::PackSlot>();
    Object& tile = Panel(root, {.anchor = Fill, .look = PanelLook::Card});
    // `top` is measured down from the tile's upper edge, hence the minus sign. The bands follow
    // one another in Gap: title 1 to 8, window 8 to 33, amount 33.5 to 39.5, detail 39.5 to 49. A
    // new PictureHeight means moving the last two by hand.
    const auto band = [&](const char* name, float top, float height) -> Object& {
        return Group(tile, {.name = name, .anchor = TopEdge, .at = {0, -top}, .size = {-Margin, height}});
    };
    slot._titleTf = Text(band("Title", Gap, 7 * Gap), {.style = Heading, .fontSize = 19});
    Object& window = band("Window", 8 * Gap, PictureHeight);
    slot._imageBg = Picture(window, {.name = "Background", .scaling = Image::Scaling::Cover});
    slot._image = Picture(window, {.size = Vec2(-Gap)});
    slot._amountTf = Text(band("Amount", 33.5f * Gap, 6 * Gap), {.style = Figure, .fontSize = 34, .color = Gold});
    slot._detailTf = Text(band("Detail", 39.5f * Gap, 9.5f * Gap), {.style = Small, .color = Rgb(0xb4cadd)});
    slot._buyButton = Button(
        tile,
        {.name = "Buy", .anchor = BottomEdge, .at = {0, 12}, .size = {-Margin, TouchSize}, .look = ButtonLook::Main});
    slot._buyButtonTf = slot._buyButton->_caption;

    Plate& badge =
        Fade(window,
             {.name = "Saving", .anchor = TopRight, .at = {6, 4}, .size = {76, 52}, .from = Red, .to = Rgb(0xb0201f)});
    badge._corners = {Gap, 0, Gap, 0};
    slot._gainfreeHolder = badge.Owner();
    slot._gainfreeHolderTf = Text(badge.Owner(), {.size = Vec2(-4), .fontSize = 22, .color = White});
}

void AddCategories(Object& panel, KQ::ShopManager& shop) {
    Object& header =
        Row(panel, {.name = "Header", .anchor = TopEdge, .at = {0, -Margin}, .size = {-2 * Margin, TouchSize}});
    Icon(header, {.size = Vec2(40), .icon = "shop", .color = Gold});
    Text(header, {.name = "Title", .textKey = "ui_shop", .style = Title, .align = Align::Left});
    for (const Category& category : Categories) {
        // The type needs its namespace, since plain Button is the function that builds one.
        engine::Button& button = Button(
            header,
            {.name = category.name, .size = {25 * Gap, TouchSize}, .icon = category.icon, .textKey = category.textKey},
            [shop = Ref(shop), name = category.name] { shop->DisplayCategory(name); });
        button._icon->_color = White;
        button._caption->_wraps = false;
        shop._categoryMarks[category.name] = SelectionMark(button.Owner());
    }
    Button(header, {.name = "Close", .look = ButtonLook::Bare, .icon = "close", .key = Key::Escape},
           Call(shop, &KQ::ShopManager::CloseShop));
}

Object& AddEmptyNotice(Object& shelf) {
    Object& notice = Group(shelf, {.name = "NotForSale", .anchor = Centre, .size = {560, 240}});
    Icon(notice, {.name = "Glow", .at = {0, 72}, .size = {360, 360}, .icon = "glow", .color = Cyan.WithAlpha(0.25f)});
    Icon(notice, {.at = {-60, 72}, .size = Vec2(104), .icon = "gem"});
    Icon(notice, {.at = {60, 72}, .size = Vec2(104), .icon = "key"});
    Text(notice, {.anchor = BottomEdge, .size = {0, 112}, .textKey = "ui_notForSale", .fontSize = 26});
    return notice;
}

}  // namespace

void AddShop(Object& popups, KQ::Basecamp& camp) {
    // Sits on the basecamp's object rather than on the page, which starts inactive.
    auto& shop = camp.Owner().Add<KQ::ShopManager>();
    camp._shopManager = shop;
    shop._soundManager = camp._soundManager;

    // The top bar stays in view, for what the player has to spend.
    Object& backdrop = Backdrop(popups, "Shop", 0.1f).SetActive(false);
    // Shorter by the bar's height and lowered by half of it, the page begins under the top bar and
    // still reaches the bottom.
    Object& panel =
        Fade(backdrop,
             {.name = "Page", .at = {0, -TopBarHeight / 2}, .size = {0, -TopBarHeight}, .from = Navy, .to = Night})
            .Owner();
    AddCategories(panel, shop);
    // Leaves one Margin above and below a tile.
    Object& shelf =
        Group(panel, {.name = "Shelf", .anchor = BottomEdge, .at = {0, Margin}, .size = {0, TileSize.y + 2 * Margin}});
    shop._shopPanel = backdrop;
    shop._packsHolder = ScrollRow(shelf, {.name = "Packs", .spacing = Padding, .padding = {Margin, 0}});
    shop._emptyNotice = AddEmptyNotice(shelf);
}

// Has to run before a tile is requested by this name.
void RegisterShopTile() {
    RegisterTemplate("Shop/ShopPack", BuildTile);
}

}  // namespace content::basecamp
