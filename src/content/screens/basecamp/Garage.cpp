/*
 * Builds the garage, the base camp's item screen for bikes, together with its paint strip and
 * three popups. AddGarage links the garage and the camp to each other, has the shared item screen
 * and upgrade menu made, and then adds what is particular to bikes. The helpers store the widgets
 * in the garage's fields, and the buttons call back into the garage or the camp. Their handlers
 * hold a Ref, not a reference to a local or a parameter.
 */
#include "content/hangar/Hangar.h"
#include "content/hangar/Stands.h"
#include "content/screens/basecamp/ItemScreenParts.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/basecamp/DetailPanel.h"

namespace content {
using namespace engine;
using namespace theme;

namespace {

using Garage = KQ::BasecampBikesManager;

void AddPaintPanel(Garage& garage, const ItemScreenParts& screen) {
    // Outside the panel, since a paint that is only tried stays on the bike after the panel is closed.
    Object& tag = Panel(*garage._dataPanel, {.name = "PaintStatus",
                                             .anchor = BottomEdge.WithPivot(0.5f, 1),
                                             .at = {0, -Gap},
                                             .size = {0, 48},
                                             .look = PanelLook::Card});
    Icon(tag, {.anchor = Left, .at = {Padding, 0}, .size = Vec2(28), .icon = "paint", .color = Muted});
    garage._paintColorStatusTf =
        Text(tag, {.at = {24, 0}, .size = {-64, -4}, .style = Small, .align = Align::Left, .color = Gold});

    // The strip is what the garage shows or hides as the paint panel; the sheet inside holds the
    // title and the row of paints. The row gets no paints here, just its place as the content
    // holder.
    Object& strip = AddPartStrip(garage, screen.root, "PaintPanel");
    Object& sheet =
        Panel(strip, {.name = "Sheet", .anchor = BottomRight, .at = MainButtonPlace, .size = {696, StripHeight + 56}});
    garage._holderPaintPanel = strip;
    garage._holderPaintPanelTf =
        Text(sheet, {.anchor = TopEdge, .at = {0, -Gap / 2}, .size = {-2 * Padding, 36}, .fontSize = 20});
    garage._paintScrollerContentHolder =
        Row(sheet, {.name = "Paints", .anchor = BottomEdge, .at = {0, 12}, .size = {0, StripHeight}, .justify = 0.5f});
}

void AddPaintUnlocked(Ref<Garage> garage, Object& popups) {
    // Shared by the popup's own way of closing and the Ok button, so both end in the same garage
    // method.
    const auto close = [garage] { garage->ClosePopupPaintUnlocked(); };
    const PopupParts popup = Popup(
        popups,
        {.name = "PaintUnlocked", .size = {560, 384}, .icon = "unlock", .titleKey = "ui_part_paint", .accent = Amber},
        close);
    popup.body.Add<Mask>();
    Icon(popup.body, {.at = {-116, -4}, .size = Vec2(240), .icon = "rays", .color = Amber.WithAlpha(0.45f)});
    // The words slide out from behind the can.
    Object& slot =
        Group(popup.body, {.name = "Slot", .anchor = Centre.WithPivot(0, 0.5f), .at = {-34, 0}, .size = {280, 160}});
    slot.Add<Mask>();
    // The slot begins 34 left of the middle and the origin lies 34 further right within it, so the
    // words are placed from the middle of the popup, where the can is.
    Object& origin = Group(slot, {.name = "Origin", .anchor = Left, .at = {34, 0}});
    garage->_popupPaintUnlockedTf = Text(
        origin,
        {.anchor = Left, .size = {216, 120}, .style = Figure, .fontSize = 34, .align = Align::Left, .color = Gold});
    // Added after the slot, so that the can is drawn in front of the words.
    garage->_popupPaintUnlockedBottle = Icon(popup.body, {.size = Vec2(128), .icon = "paint", .color = Ink}).Owner();
    garage->_popupPaintUnlocked = popup.root;
    Button(popup.footer, {.name = "Ok", .look = ButtonLook::Main, .textKey = "ui_ok", .key = Key::Enter}, close);
}

void AddSuspension(Ref<Garage> garage, Object& menu, Object& popups) {
    // One garage method serves both directions: the opener passes true to it, and closing the
    // popup passes false.
    Object& opener = Button(menu,
                            {.name = "SuspensionSetting",
                             .anchor = Top,
                             .size = {TilesWidth, TouchSize},
                             .icon = "settings",
                             .textKey = "ui_springs"},
                            [garage] { garage->OpenPanelBikeShockAbsorberDetail(true); })
                         .Owner();
    // Listed with the upgrade clips, so the garage hides this button together with them.
    garage->_holderUpgradeClipToHide.push_back(opener);

    const PopupParts popup = Popup(popups,
                                   {.name = "Suspension",
                                    .size = {720, 368},
                                    .icon = "spring",
                                    .titleKey = "ui_part_suspension",
                                    .hasFooter = false},
                                   [garage] { garage->OpenPanelBikeShockAbsorberDetail(false); });
    // Unlike the other two popups here, this one is handed over as a detail panel rather than by
    // its root object.
    garage->_panelBikeShockAbsorberDetail = AsDetailPanel(popup);
    garage->_panelBikeShockAbsorberDetailTf = Text(popup.body, {.anchor = TopEdge, .size = {0, 88}, .fontSize = 22});
    Object& row = Row(popup.body, {.anchor = BottomEdge, .size = {0, 152}, .justify = 0.5f});
    // The number of the setting is at once the index into the garage's two arrays and the argument
    // of the handler, so the cards must be made in this order. It also sets the height of the
    // spring: 0.6 of full size for setting 0 and 0.11 more for each that follows, so setting 3
    // stands at 0.93.
    for (int setting = 0; setting < Garage::SuspensionSettings; ++setting) {
        Object& card =
            Button(row, {.name = "Setting" + std::to_string(setting), .size = {124, 152}, .look = ButtonLook::Bare},
                   [garage, setting] { garage->ChangeBikeShockAborberSetting(setting); })
                .Owner();
        // Relies on a Bare button still carrying a Plate. The garage keeps this plate, not the
        // button, as its handle on the card.
        Plate& plate = *card.Get<Plate>();
        plate._from = White;
        plate._to = Rgb(0xb9cbdb);
        garage->_shockAbsorberButtons[setting] = plate;
        // A soft spring sags.
        Icon(card, {.anchor = Bottom, .at = {0, 52}, .size = Vec2(84), .icon = "spring", .color = Navy})
            .Owner()
            .SetLocalScale({1, 0.6f + 0.11f * setting, 1});
        garage->_panelBikeShockAbsorberSettingTf[setting] = Text(
            card,
            {.anchor = BottomEdge, .at = {0, Gap}, .size = {-Gap, 36}, .style = Figure, .fontSize = 18, .color = Navy});
    }
}

void AddLaunchWarning(Ref<Garage> garage, Object& popups) {
    const auto close = [garage] { garage->OpenRecommendedBikePopup(false); };
    const PopupParts popup = Popup(
        popups, {.name = "LaunchWarning", .icon = "warning", .titleKey = "ui_beforeLeaving", .accent = Amber}, close);
    // The garage needs both: the root to switch the whole popup on and off, and the window inside
    // it.
    garage->_recommendedBikePopup = popup.root;
    garage->_recommendedBikePopupWindow = popup.window;
    garage->_recommendedBikePopupTf = Text(popup.body, {});
    Button(popup.footer, {.name = "Back", .icon = "arrow-left", .textKey = "ui_back"}, close);
    // Hides the popup itself instead of using close, then launches with false, where the Go button
    // passes true. The camp can thus tell a confirmed departure from a first attempt.
    garage->_recommendedBikePopupPlay = Button(
        popup.footer,
        {.name = "GoAnyway", .look = ButtonLook::Main, .icon = "play", .textKey = "go", .key = Key::Enter}, [garage] {
            garage->_recommendedBikePopup->SetActive(false);
            garage->_basecamp->LaunchMission(false);
        });
}

}  // namespace

void AddGarage(KQ::Basecamp& camp, const Hangar& hangar, Object& popups) {
    auto& garage = Object::Create("Garage").Add<Garage>();
    // Set before any handler can run, since the warning's launch button reaches the camp through
    // the garage.
    garage._basecamp = camp;
    camp._basecampBikesManager = garage;

    const ItemScreenParts screen = AddItemScreen(garage, *camp._mainMenuLevelCHolder,
                                                 {.item = "Bike",
                                                  .stats = {{"speed", "ui_stat_speed"},
                                                            {"boost", "ui_stat_acceleration"},
                                                            {"tank", "ui_stat_fuel"},
                                                            {"flip", "ui_stat_tilt"},
                                                            {"heart", "ui_stat_hp"}},
                                                  .station = hangar.turntable,
                                                  .itemHeight = 0.7f});
    // A copy, because paint is added as one more category for the menu without becoming part of
    // the shared list of upgrade parts.
    std::vector<std::string> parts(KQ::BikeUpgradeParts.begin(), KQ::BikeUpgradeParts.end());
    parts.push_back(Garage::PaintCategory);
    Object& menu = AddUpgrades(garage, screen, {.parts = parts, .statsPerPart = 3}, popups);
    FurnishTurntable(garage, hangar.turntable);

    // The type is qualified because a plain Button here names the function that makes one.
    engine::Button& go = Button(screen.strip,
                                {.name = "Go",
                                 .anchor = BottomRight,
                                 .at = MainButtonPlace,
                                 .size = MainButtonSize,
                                 .look = ButtonLook::Main,
                                 .icon = "play",
                                 .textKey = "go",
                                 .key = Key::Enter},
                                [camp = Ref(camp)] { camp->LaunchMission(true); });
    go._caption->_style.size = 48;
    // The garage shows the button just for a bike that the player owns.
    garage._shownIfOwned.push_back(go.Owner());

    AddPaintPanel(garage, screen);
    AddPaintUnlocked(garage, popups);
    // Needs the menu that AddUpgrades returned, since its opener is placed there among the
    // upgrades.
    AddSuspension(garage, menu, popups);
    AddLaunchWarning(garage, popups);
}

}  // namespace content
