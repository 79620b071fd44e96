/*
 * Builds the top bar with its tabs, resource counters and menu buttons, and also the page titles
 * and the alert banner below the bar. The tabs belong to the bar, but the mark on a tab and the
 * title beside the tabs are children of the pages, so they appear and vanish with their page and
 * need no switching. That works because bar and pages share the same measurements, PlaceOf and
 * TitleSpace, counted from the top left corner. What changes at run time is stored in `camp` or,
 * for the mission number, in the missions manager. AddPageTitles needs the pages and managers to
 * exist.
 */
#include "content/screens/basecamp/Shell.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/basecamp/BasecampSuitsManager.h"
#include "game/basecamp/BasecampWeaponsManager.h"

namespace content::basecamp {

using namespace engine;
using namespace theme;

namespace {

constexpr float TabWidth = 11.5f * Gap;
// One Gap before the first tab and three tabs make 35.5 Gap. A further tab has to be counted here
// too, or the titles would start underneath it.
constexpr float TabsWidth = Gap + 3 * TabWidth;
constexpr float ResourcesFrom = 0.4f;  ///< share of the screen's width
// Room for the shop and settings buttons and the Gap at the right edge.
constexpr float MenuWidth = 2 * TouchSize + Gap;

// The values are positions from left to right, which PlaceOf multiplies by the tab width.
enum Tab { Missions, Weapons, Outfit };

Vec2 PlaceOf(Tab tab) {
    // Outfit, with value 2, starts at 1 + 2 * 11.5 = 24 Gap.
    return {Gap + static_cast<float>(tab) * TabWidth, 0};
}

// Takes name, key, icon and text from `options`; place, size and look are set here, so other
// values given for them have no effect. The returned group covers the button together with its
// icon and caption, which lets a caller fade the tab as a whole.
CanvasGroup& AddTab(Object& bar, Tab tab, const ButtonOptions& options, Action onClick) {
    Object& button = Button(bar,
                            {.name = options.name,
                             .anchor = TopLeft,
                             .at = PlaceOf(tab),
                             .size = {TabWidth, TopBarHeight},
                             .look = ButtonLook::Bare,
                             .key = options.key},
                            std::move(onClick))
                         .Owner();
    // The icon spans -6 to 28 around the middle and the caption -30 to -8, so 2 remain between
    // them.
    Icon(button, {.at = {0, 11}, .size = Vec2(34), .icon = options.icon, .color = Ink});
    Label& caption =
        Text(button, {.anchor = Across, .at = {0, -19}, .size = {-4, 22}, .textKey = options.textKey, .fontSize = 16});
    caption._wraps = false;
    return button.Add<CanvasGroup>();
}

// Lies exactly over the tab as long as the page's top left corner is that of the bar.
void MarkTab(Object& page, Tab tab) {
    Object& mark = Fade(page, {.name = "TabMark",
                               .anchor = TopLeft,
                               .at = PlaceOf(tab),
                               .size = {TabWidth, TopBarHeight},
                               .from = Cyan.WithAlpha(0),
                               .to = Cyan.WithAlpha(0.3f)})
                       .Owner();
    Picture(mark, {.name = "Line", .anchor = BottomEdge, .size = {0, 3}, .color = Cyan});
}

/// The stretch of the bar between the tabs and the resources.
Object& TitleSpace(Object& page) {
    constexpr float Indent = TabsWidth + Padding;
    // The width is the share before the resources less Indent and Gap. Starting at Indent, the
    // space thus ends one Gap before the counters: on a screen 1600 wide they begin at 640 and the
    // title ends at 640 - Gap.
    return Group(page, {.name = "PageTitle",
                        .anchor = {{0, 1}, {ResourcesFrom, 1}, {0, 1}},
                        .at = {Indent, 0},
                        .size = {-Indent - Gap, TopBarHeight}});
}

Label& AddTitle(Object& page) {
    Label& title = Text(TitleSpace(page), {.style = Title, .fontSize = 28, .align = Align::Left});
    title._wraps = false;
    // Down to 19.6 from a font size of 28.
    title._smallestScale = 0.7f;
    // On a 4:3 screen the marked tab alone names the page.
    title._omitsWhenTooLong = true;
    return title;
}

/// A counter that opens the shop on `category`.
Label& AddResource(Object& row, KQ::Basecamp& camp, const char* icon, const char* category) {
    Object& button =
        Button(row, {.name = icon, .anchor = Fill, .look = ButtonLook::Bare}, [camp = Ref(camp), category] {
            camp->OpenShopPanel(category);
        }).Owner();
    return Counter(button, {.anchor = Across, .size = {0, 40}, .icon = icon});
}

Object& AddBadge(Label& counter, const char* name, const char* text, Color color) {
    // Attached to the parent of the counter's label, beside the label rather than inside it.
    Plate& disc =
        Fade(*counter.Owner().Parent(),
             {.name = name, .anchor = BottomLeft, .at = {24, -7}, .size = {22, 17}, .from = color, .to = color});
    // Just under half the height of 17, so the short sides come out almost as half circles.
    disc._corners = Vec4(8);
    disc._round = true;
    disc._lineColor = Night;
    Text(disc.Owner(), {.text = text, .style = Figure, .fontSize = 12, .color = Night});
    // Hidden until the basecamp switches it on.
    return disc.Owner().SetActive(false);
}

void AddResources(Object& bar, KQ::Basecamp& camp) {
    // Runs from 40% of the width to one Gap before the menu buttons.
    Object& row = Row(bar, {.name = "Resources",
                            .anchor = {{ResourcesFrom, 0}, {1, 1}, {0, 0.5f}},
                            .size = {-MenuWidth - Gap, -Gap},
                            .spacing = Gap / 2});
    camp._playerResourcesCoinTF = AddResource(row, camp, "coin", "coin");
    camp._playerResourcesGemTF = AddResource(row, camp, "gem", "gem");
    camp._playerResourcesKeyTF = AddResource(row, camp, "key", "key");
    camp._playerResourcesBulletTF = AddResource(row, camp, "bullet", "ammo");
    camp._playerResourcesJerrycanTF = AddResource(row, camp, "fuel", "jerrycan");
    // The badges dereference the counters stored above, so they have to come after them.
    camp._x2_coin = AddBadge(*camp._playerResourcesCoinTF, "Double", "x2", Green);
    camp._x2_gem = AddBadge(*camp._playerResourcesGemTF, "Double", "x2", Green);
    camp._x2_key = AddBadge(*camp._playerResourcesKeyTF, "Double", "x2", Green);
    camp._bulletAlert = AddBadge(*camp._playerResourcesBulletTF, "Alert", "!", Red);
    camp._fuelAlert = AddBadge(*camp._playerResourcesJerrycanTF, "Alert", "!", Red);
}

}  // namespace

void AddTopBar(Object& screen, KQ::Basecamp& camp) {
    using KQ::Basecamp;
    Plate& plate = Fade(screen, {.name = "TopBar",
                                 .anchor = TopEdge,
                                 .size = {0, TopBarHeight},
                                 .from = Night.WithAlpha(0.97f),
                                 .to = Navy.WithAlpha(0.94f)});
    plate._blocksPointers = true;
    Object& bar = plate.Owner();
    Picture(bar, {.name = "Rule", .anchor = BottomEdge, .size = {0, 1.5f}, .color = Cyan.WithAlpha(0.45f)});

    AddTab(bar, Missions, {.name = "Missions", .icon = "map", .textKey = "ui_missions", .key = Key::Escape},
           Call(camp, &Basecamp::PressBikeScreen));
    // The groups of these two tabs are kept, while that of the missions tab is not.
    camp._weaponButtonCg = AddTab(bar, Weapons, {.name = "Weapons", .icon = "weapon", .textKey = "weapons"},
                                  Call(camp, &Basecamp::PressEquipmentScreen));
    camp._riderButtonCg = AddTab(bar, Outfit, {.name = "Outfit", .icon = "suit", .textKey = "equipments"},
                                 Call(camp, &Basecamp::PressClothScreen));
    AddResources(bar, camp);
    Button(bar,
           {.name = "Shop", .anchor = Right, .at = {-Gap - TouchSize, 0}, .look = ButtonLook::Bare, .icon = "shop"},
           [camp = Ref(camp)] { camp->OpenShopPanel("coin"); })
        ._icon->_color = Gold;
    Button(bar, {.name = "Settings", .anchor = Right, .at = {-Gap, 0}, .look = ButtonLook::Bare, .icon = "settings"},
           Call(camp, &Basecamp::OpenSettingPanel));
}

void AddPageTitles(KQ::Basecamp& camp) {
    MarkTab(*camp._mainMenuLevelAHolder, Missions);
    MarkTab(*camp._basecampWeaponsManager->_mainUiScreen, Weapons);
    MarkTab(*camp._basecampSuitsManager->_mainUiScreen, Outfit);
    camp._pageTitleMission = AddTitle(*camp._mainMenuLevelAHolder);
    // Weapons and outfit have a mark each on their own screens but share this one title, whose
    // text therefore has to follow the page being shown.
    camp._pageTitleWeaponRider = AddTitle(*camp._mainMenuLevelBHolder);

    // The word over the number, as on the play panel's badge: side by side they would not fit beside the resources
    // of a 4:3 screen.
    Object& space = TitleSpace(*camp._mainMenuLevelCHolder);
    Text(space, {.anchor = TopEdge,
                 .at = {0, -12},
                 .size = {0, 16},
                 .textKey = "ui_mission",
                 .style = Tag,
                 .align = Align::Left,
                 .color = Muted});
    // Word and number need 12 + 16 + 36 + 8 = 72 of height; in a lower bar they would overlap.
    Label& number = Text(space, {.name = "Number",
                                 .anchor = BottomEdge,
                                 .at = {0, 8},
                                 .size = {0, 36},
                                 .style = Figure,
                                 .fontSize = 32,
                                 .align = Align::Left,
                                 .color = Amber});
    number._wraps = false;
    camp._basecampMissionsManager->_playButtonMissionNumberInPlayScreenTf = number;
}

void AddAlertBanner(Object& screen, KQ::Basecamp& camp) {
    // This holder stays active and fixes the place; the banner inside it is what gets shown and
    // hidden.
    Object& place =
        Group(screen, {.name = "Alert", .anchor = Top, .at = {0, -TopBarHeight - Margin}, .size = {640, 88}});
    Plate& shade = Fade(place, {.name = "Banner", .from = Night, .to = Night});
    // Runs from white to grey with no hue of its own, over a dark plate with the same corners. The
    // basecamp gets this plate as the banner's background.
    Plate& tint = Fade(shade.Owner(), {.name = "Tint", .from = White, .to = Rgb(0x999999)});
    shade._corners = tint._corners = {Padding, 0, Padding, 0};
    tint._lineColor = White;
    Object& banner = shade.Owner().SetActive(false);
    Icon(banner, {.anchor = Left, .at = {Margin, 0}, .size = Vec2(44), .icon = "warning"});
    camp._redAlerteMessage = banner;
    camp._redAlerteMessageBg = tint;
    camp._redAlerteMessageCg = banner.Add<CanvasGroup>();
    // Keeps 80 free on either side, where the icon stands on the left.
    camp._redAlerteMessageTf = Text(banner, {.size = {-160, -Gap}, .style = Figure, .color = White, .shadow = true});
}

}  // namespace content::basecamp
