/*
 * Builds the common frame of an item screen and, for items with parts, the upgrade menu on top of
 * it. AddItemScreen comes first: it creates the root, fills in the manager's fields and returns
 * the root and the bottom strip. AddUpgrades then takes that result and the same manager, since it
 * reads the data panel and the stat bars that the first call stored. The builders leave their
 * objects in the manager's fields, and the buttons call back into the manager through a Ref.
 */
#include "content/screens/basecamp/ItemScreenParts.h"

#include "content/hangar/Stands.h"
#include "game/basecamp/DetailPanel.h"
#include "game/basecamp/UpgradeScreen.h"

namespace content {
using namespace engine;
using namespace theme;

namespace {

// Also sets how far the heading keeps from both edges, so a wider data panel narrows the title.
constexpr float DataWidth = 256;
constexpr float DataHeader = 56;
constexpr float StatHeight = 48;
constexpr float MassHeight = 56;

/// Darkens the scene behind the title and the strip.
void AddShades(Object& root) {
    // Y grows upwards, so the negative offset starts this shade just below the top bar.
    Fade(root, {.anchor = TopEdge, .at = {0, -TopBarHeight}, .size = {0, 150}, .from = Night.WithAlpha(0.8f)});
    Fade(root, {.anchor = BottomEdge, .size = {0, 190}, .from = Night.WithAlpha(0), .to = Night.WithAlpha(0.85f)});
}

void AddHeading(KQ::ItemScreen& manager, Object& root) {
    // Centred over the item, and so as far from either edge as the wider of the two side panels makes it.
    Object& heading = Group(root, {.name = "Heading",
                                   .anchor = TopEdge,
                                   .at = {0, -TopBarHeight - Gap},
                                   .size = {-2 * (DataWidth + 2 * Padding), 80}});
    // Has a fixed size, unlike the heading, whose width follows the canvas; the glow may therefore
    // reach past the title's own box.
    Picture(heading, {.anchor = Centre,
                      .size = {720, 170},
                      .sprite = "glow",
                      .color = Night.WithAlpha(0.85f),
                      .scaling = Image::Scaling::Stretch});
    manager._title = Text(heading, {.name = "Title", .style = Figure, .fontSize = 32, .shadow = true});

    // Stands over the main button: StripHeight is also that button's height, so the offset leaves
    // one Gap between the two.
    Object& lock = Panel(root, {.name = "Locked",
                                .anchor = BottomRight,
                                .at = MainButtonPlace + Vec2(0, StripHeight + Gap),
                                .size = {MainButtonSize.x, 40},
                                .look = PanelLook::Glass,
                                .accent = Red});
    Icon(lock, {.anchor = Left, .at = {Padding, 0}, .size = Vec2(24), .icon = "lock", .color = Red});
    // Gives up 48 on each side, which keeps the words centred and clear of the icon on the left.
    Text(lock, {.size = {-2 * 48, 0}, .textKey = "ui_locked", .style = Tag});
    manager._lockedIcon = lock;
}

void AddDataPanel(KQ::ItemScreen& manager, Object& root, const std::vector<Stat>& stats) {
    // Grows with the number of stats: five rows give 56 + 5 * 48 + 56 = 352 plus Padding, three
    // rows give 256 plus Padding.
    const float height = DataHeader + stats.size() * StatHeight + MassHeight + Padding;
    Object& panel =
        Panel(root, {.name = "Data", .anchor = TopRight, .at = {-Margin, -ContentTop}, .size = {DataWidth, height}});
    // Stops short of the right edge, where AddClassDetail may put its info button.
    Text(panel, {.anchor = TopLeft,
                 .at = {Padding, 0},
                 .size = {DataWidth - Padding - TouchSize + Gap, DataHeader},
                 .textKey = "ui_specifications",
                 .style = Tag,
                 .align = Align::Left,
                 .color = Cyan});

    // Runs downwards from the header, so the rows start at -56, -104, -152 and so on.
    float top = -DataHeader;
    for (const Stat& stat : stats) {
        constexpr float Indent = 56;
        constexpr float Width = DataWidth - Indent - Padding;
        Object& row = Group(panel, {.name = stat.textKey, .anchor = TopEdge, .at = {0, top}, .size = {0, StatHeight}});
        Icon(row, {.anchor = TopLeft, .at = {Padding, -6}, .size = Vec2(28), .icon = stat.icon, .color = Ink});
        Text(row, {.anchor = TopLeft,
                   .at = {Indent, 0},
                   .size = {Width, 22},
                   .textKey = stat.textKey,
                   .style = Small,
                   .align = Align::Left});
        // The bars are stored in the order of `stats`, so a bar's index is its stat's index.
        // AddUpgrades keeps the same order for the previews.
        manager._barsCurrent.push_back(
            Bar(row, {.anchor = TopLeft, .at = {Indent, -23}, .size = {Width, 14}, .value = 0}));
        top -= StatHeight;
    }

    Object& mass =
        Group(panel, {.name = "Mass", .anchor = BottomEdge, .at = {0, Gap}, .size = {-2 * Padding, MassHeight}});
    // A line one unit high that parts the mass from the stat rows.
    Picture(mass, {.anchor = TopEdge, .size = {0, 1}, .color = Steel});
    Icon(mass, {.anchor = Left, .size = Vec2(28), .icon = "weight", .color = Muted});
    manager._massTf = Text(
        mass,
        {.at = {20, 0}, .size = {-40, -Gap}, .style = Small, .fontSize = 16, .align = Align::Left, .color = Muted});
    // AddClassDetail dereferences this, so the panel has to exist before AddUpgrades runs.
    manager._dataPanel = panel;
}

/// Lies under the main button, and shows when there is nothing left to buy.
void AddDonePlate(Object& strip, std::string textKey) {
    // Shares place and size with the main button, which can then cover it completely. Both callers
    // add the plate before they call PriceButton; keep that order, so that the button comes later
    // among the strip's children.
    Object& plate = Panel(strip, {.name = "Done",
                                  .anchor = BottomRight,
                                  .at = MainButtonPlace,
                                  .size = MainButtonSize,
                                  .look = PanelLook::Card,
                                  .accent = Green});
    Icon(plate, {.at = {0, Padding}, .size = Vec2(48), .icon = "check", .color = Green});
    Text(plate, {.anchor = BottomEdge,
                 .at = {0, 12},
                 .size = {-Margin, 32},
                 .textKey = std::move(textKey),
                 .style = Heading,
                 .color = Green});
}

/// The main button, with a word over a price. Returns the two labels.
std::pair<Label&, Label&> PriceButton(Object& parent, std::string name, std::string textKey, Action onClick) {
    // The labels are direct children of the button. Callers rely on this and reach the button's
    // object as the parent of a label's owner, so another layer in between would hand them the
    // wrong object.
    Object& button = Button(parent,
                            {.name = std::move(name),
                             .anchor = BottomRight,
                             .at = MainButtonPlace,
                             .size = MainButtonSize,
                             .look = ButtonLook::Main,
                             .key = Key::Enter},
                            std::move(onClick))
                         .Owner();
    return {Text(button, {.anchor = TopEdge,
                          .at = {0, -Padding},
                          .size = {-Margin, 32},
                          .textKey = std::move(textKey),
                          .style = Heading,
                          .color = Night}),
            Text(button, {.name = "Price",
                          .anchor = BottomEdge,
                          .at = {0, Padding},
                          .size = {-Margin, 48},
                          .style = Figure,
                          .fontSize = 36,
                          .color = Night})};
}

Object& AddStrip(KQ::ItemScreen& manager, Object& root, const std::string& item) {
    // The click handlers run long after this function has returned, so each keeps its own copy of
    // this Ref.
    const Ref<KQ::ItemScreen> screen = manager;
    Object& strip = Group(root, {.name = "Strip"});
    // The button's width and the space beside it. Shortening the shelf by this and moving it left
    // by half of it puts the left edge at Margin and ends the shelf one Padding before the main
    // button.
    const float taken = MainButtonSize.x + Padding;
    Object& shelf = Group(strip, {.name = "Shelf",
                                  .anchor = BottomEdge,
                                  .at = {-taken / 2, Padding},
                                  .size = {-taken - 2 * Margin, StripHeight}});
    const Vec2 arrow{TouchSize, StripHeight};
    // Scales the icon's object alone, so the arrow looks small while the area to press keeps its
    // full size.
    Button(shelf,
           {.name = "Previous" + item,
            .anchor = Left,
            .size = arrow,
            .look = ButtonLook::Card,
            .icon = "chevron-left",
            .key = Key::Left},
           [screen] { screen->GetNext(-1); })
        ._icon->Owner()
        .SetLocalScale(Vec3(0.55f));
    Button(shelf,
           {.name = "Next" + item,
            .anchor = Right,
            .size = arrow,
            .look = ButtonLook::Card,
            .icon = "chevron-right",
            .key = Key::Right},
           [screen] { screen->GetNext(1); })
        ._icon->Owner()
        .SetLocalScale(Vec3(0.55f));
    // Leaves an arrow and a Gap free at both ends. The well and the scrolling row share this size,
    // so the row lies exactly in the well.
    const Vec2 between{-2 * (TouchSize + Gap), 0};
    Panel(shelf, {.anchor = Fill, .size = between, .look = PanelLook::Well});
    // The row is handed over empty; no list button is created here.
    manager._holderButtons = ScrollRow(shelf, {.name = item + "List", .size = between});

    AddDonePlate(strip, "ui_equipped");
    // The pair holds references, so the const applies to the pair and the labels can still be
    // changed through the manager.
    const auto [word, price] = PriceButton(strip, "Buy" + item, "BUY", [screen] { screen->Buy(); });
    manager._buyButton = word.Owner().Parent();
    manager._buyButtonTf1 = word;
    manager._buyButtonTf2 = price;
    return strip;
}

/// Its text has a light title and dark figures, so the sheet has a dark head and a light body.
void AddUpgradePanel(KQ::UpgradeScreen& manager, Object& root, int statLines) {
    // The strip comes back inactive, and everything below is added to it in that state.
    Object& strip = AddPartStrip(manager, root, "UpgradePanel");
    constexpr float Width = 456;
    constexpr float Head = 52;
    constexpr float Magnified = 1.25f;  // the text fixes its own sizes, which are small for this canvas
    // Head, margins and one line of 26 per stat: a part that changes one stat gives 52 + 36 + 26 =
    // 114.
    const float height = Head + 36 + 26 * statLines;
    // Shifted left by the main button's width and a Padding, so the sheet ends just beside the
    // button.
    Object& sheet = Panel(strip, {.name = "Sheet",
                                  .anchor = BottomRight,
                                  .at = MainButtonPlace - Vec2(MainButtonSize.x + Padding, 0),
                                  .size = {Width, height}});
    // Covers what lies below the head, less a Gap at the bottom, so the paper follows the number
    // of stat lines.
    Panel(sheet,
          {.anchor = BottomEdge, .at = {0, Gap}, .size = {-Padding, height - Head - Gap}, .look = PanelLook::Paper});
    // The box is divided by the factor by which its object is scaled just below, so on the sheet
    // it still measures Width - 2 * Margin across. The font is not divided: 19 appears as 23.75.
    Label& text = Text(sheet, {.anchor = Top,
                               .at = {0, -12},
                               .size = Vec2(Width - 2 * Margin, height - Padding) / Magnified,
                               .fontSize = 19,
                               .verticalAlign = VerticalAlign::Top,
                               .color = Navy});
    text.Owner().SetLocalScale(Vec3(Magnified));
    manager._holderUpgradePanel = strip;
    manager._holderUpgradePanelTf = text;

    AddDonePlate(strip, "ui_maximum");
    const auto [word, price] =
        PriceButton(strip, "BuyUpgrade", "ui_upgrade", [screen = Ref(manager)] { screen->BuyUpgrade(); });
    // As in AddStrip, the label's parent is the button itself.
    manager._buyUpgradeButton = word.Owner().Parent();
    manager._buyUpgradeButtonTf = price;
}

// Adds a button to the data panel's header and the popup it opens. Opening and closing both go
// through OpenPanelClassDetail, with true from the info button and false from the popup's own
// close action, so the manager sees both.
void AddClassDetail(KQ::UpgradeScreen& manager, const std::string& item, Object& popups) {
    const Ref<KQ::UpgradeScreen> screen = manager;
    Button(*manager._dataPanel,
           {.name = item + "Info", .anchor = TopRight, .at = {0, Gap / 2}, .look = ButtonLook::Bare, .icon = "info"},
           [screen] { screen->OpenPanelClassDetail(true); })
        ._icon->_color = Cyan;
    const PopupParts popup = Popup(popups,
                                   {.name = item + "Detail",
                                    .size = {640, 320},
                                    .icon = "dossier",
                                    .titleKey = "ui_specifications",
                                    .hasFooter = false},
                                   [screen] { screen->OpenPanelClassDetail(false); });
    manager._panelClassDetail = AsDetailPanel(popup);
    manager._panelClassDetailTf = Text(popup.body, {});
}

}  // namespace

Object& Tile(Object& parent, const std::string& name, const std::string& icon, const std::string& textKey,
             Action onClick, float lift) {
    // The icon and the caption move together with `lift`: 6 puts them at 18 and -16 from the
    // tile's middle, 0 at 12 and -22.
    Object& tile =
        Button(parent, {.name = name, .size = TileSize, .look = ButtonLook::Card}, std::move(onClick)).Owner();
    Icon(tile, {.at = {0, 12 + lift}, .size = Vec2(40), .icon = icon, .color = Ink});
    Text(tile, {.anchor = Across,
                .at = {0, lift - 22},
                .size = {-Gap, 22},
                .textKey = textKey,
                .style = Small,
                .fontSize = 17})
        ._wraps = false;
    return tile;
}

Object& AddPartStrip(KQ::UpgradeScreen& manager, Object& root, std::string name) {
    Object& strip = Group(root, {.name = std::move(name)});
    Button(strip,
           {.name = "ClosePart",
            .anchor = BottomLeft,
            .at = {Margin, Padding},
            .size = {TilesWidth, TouchSize},
            .icon = "arrow-left",
            .textKey = "ui_back",
            .key = Key::Escape},
           [screen = Ref(manager)] { screen->PressBackFromUpgradeCategory(); });
    // In front of the navigation, which answers to the same key.
    strip.Add<Canvas>(MenuOrder + 1);
    // Hidden last, once the button and the canvas are in place; callers go on adding children to
    // the inactive object.
    return strip.SetActive(false);
}

KQ::DetailPanel& AsDetailPanel(const PopupParts& popup) {
    // The component sits on the popup's root, while `_window` points to the window inside it.
    auto& panel = popup.root.Add<KQ::DetailPanel>();
    panel._window = popup.window;
    return panel;
}

// The result holds references to the root and the strip, not copies, so it must not be used after
// those objects are gone. The data panel is built before the caller gets the result, which is what
// lets AddUpgrades follow directly.
ItemScreenParts AddItemScreen(KQ::ItemScreen& manager, Object& holder, const ItemScreenOptions& options) {
    Object& root = Group(holder, {.name = options.item + "Screen"});
    manager._mainUiScreen = root;
    AddShades(root);
    AddHeading(manager, root);
    AddDataPanel(manager, root, options.stats);
    FurnishStation(manager, options.station, options.itemHeight);
    return {options.item, root, AddStrip(manager, root, options.item)};
}

Object& AddUpgrades(KQ::UpgradeScreen& manager, const ItemScreenParts& screen, const UpgradeOptions& options,
                    Object& popups) {
    const std::vector<std::string>& parts = options.parts;
    // Rounds up, so an odd part gets a row of its own: five parts give (5 + 1) / 2 = 3 rows, four
    // give 2.
    const size_t rowCount = (parts.size() + 1) / 2;  // two tiles a row
    const auto rows = static_cast<float>(rowCount);
    Object& menu = Column(
        screen.root, {.name = "UpgradeMenu", .anchor = TopLeft, .at = {Margin, -ContentTop}, .size = {TilesWidth, 0}});
    // One Gap fewer than there are rows, as none follows the last: three rows take 3 * 88 plus two
    // Gaps.
    Object& tiles = Grid(menu, {.name = screen.item + "Parts",
                                .anchor = Top,
                                .size = {TilesWidth, rows * (TileSize.y + Gap) - Gap},
                                .cell = TileSize});
    for (const std::string& part : parts) {
        // Paint is chosen and not raised in levels. Its tile gets no lift and no bar, so
        // `_barsByupgradeType` has no entry for it, while `_marksByupgradeType` has one for each
        // part.
        const bool hasLevels = part != "paint";
        Object& tile = Tile(
            tiles, part, PartIcon(part), "ui_part_" + part,
            [manager = Ref(manager), part] { manager->PressUpgradeCategory(part); }, hasLevels ? 6 : 0);
        if (hasLevels) {
            manager._barsByupgradeType[part] = Bar(
                tile,
                {.anchor = Bottom, .at = {0, 7}, .size = {72, 10}, .color = Amber, .segments = KQ::MaxUpgradeLevel});
        }
        manager._marksByupgradeType[part] = SelectionMark(tile);
    }
    // Walks the current bars in order, so a preview has the same index as the bar it belongs to.
    // This needs the bars from AddDataPanel, and running it twice on one manager would add a
    // second set.
    for (const Ref<Image>& bar : manager._barsCurrent) {
        manager._barsProjection.push_back(BarPreview(*bar, Green));
        // Starts empty, so no gain shows before one is set.
        manager._barsProjection.back()->_fillAmount = 0;
    }

    manager._holderUpgradeMenu = menu;
    // The list's strip is the one to hide: the upgrade strip puts its main button in the same
    // place.
    manager._holderUpgradeClipToHide = {screen.strip};
    // Goes on the root and not on the menu, so it is tied to the screen as a whole.
    screen.root.Add<KQ::ClosesPartWhenHidden>()._screen = manager;
    AddUpgradePanel(manager, screen.root, options.statsPerPart);
    AddClassDetail(manager, screen.item, popups);
    return menu;
}

}  // namespace content
