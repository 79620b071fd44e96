/*
 * Builds the four layers that can cover a mission while it runs: the pause panel, the tutorial,
 * the objective's detail and the cover for leaving. AddInterruptions calls one builder per layer.
 * A builder makes its objects under the screen and leaves handles to them in UiManager, and the
 * buttons call back into that same UiManager, so the layout is here and the showing and hiding is
 * there. UiManager must already hold its sound manager, because the pause panel reads it.
 */
#include "content/screens/common/Brief.h"
#include "content/screens/common/SettingsPopup.h"
#include "content/screens/mission/Sections.h"
#include "game/core/Settings.h"

namespace content::mission {

using namespace engine;
using namespace theme;
using KQ::UiManager;

namespace {

void AddPause(Object& screen, UiManager& ui) {
    constexpr Vec2 ButtonSize{226, TouchSize};
    // The same toggle goes to the pause button, the settings popup and Resume, so the three cannot
    // drift apart.
    const Action toggle = Call(ui, &UiManager::OpenCloseSettingPanel);
    ui._pauseButton =
        Button(screen,
               {.name = "Pause", .anchor = TopRight, .at = {-Padding, -Padding}, .icon = "pause", .key = Key::Escape},
               toggle)
            .Owner();

    // Dereferences _soundManager, which Wire has set by then. The menu inside these settings
    // receives the mission's buttons below.
    KQ::Settings& settings = AddPauseSettings(screen, *ui._soundManager, toggle);
    ui._settingPanel = settings.Owner();
    Object& menu = *settings._menu;
    Button(menu,
           {.name = "Leave", .size = ButtonSize, .look = ButtonLook::Danger, .icon = "exit", .textKey = "ui_leave"},
           Call(ui, &UiManager::ReturnBaseCamp));
    // The button sits in the panel, so the panel is open when it is pressed and the toggle closes
    // it; the replay follows.
    Button(menu, {.name = "Restart", .size = ButtonSize, .icon = "restart", .textKey = "ui_restart"}, [ui = Ref(ui)] {
        ui->OpenCloseSettingPanel();
        ui->ReplayRaceAfterVictory();
    });
    Button(menu,
           {.name = "Resume",
            .size = ButtonSize,
            .look = ButtonLook::Main,
            .icon = "play",
            .textKey = "ui_resume",
            .key = Key::Enter},
           toggle);
}

void AddTutorial(Object& screen, UiManager& ui) {
    constexpr float PictureWidth = 45 * Gap;
    constexpr float Indent = PictureWidth + Margin;
    const Action close = [ui = Ref(ui)] { ui->ShowTutorialPopup(false); };
    const PopupParts popup =
        Popup(screen, {.name = "Tutorial", .size = {880, 456}, .icon = "info", .titleKey = "ui_tip"}, close);
    ui._popupTutorial = popup.root;
    ui._illustrationTutorialHolder =
        Illustration(popup.body, {.name = "Illustration", .anchor = LeftEdge, .size = {PictureWidth, 0}}, "bike");
    // Half the indent to the right and a whole one narrower: the left edge moves in by Indent,
    // past the picture and a margin, while the right edge stays at the body's.
    ui._popupTutorialTf =
        Text(popup.body, {.at = {Indent / 2, 0}, .size = {-Indent, 0}, .fontSize = 28, .align = Align::Left});
    Button(popup.footer,
           {.name = "CloseTutorial",
            .size = {280, TouchSize},
            .look = ButtonLook::Main,
            .icon = "play",
            .textKey = "ui_continue",
            .key = Key::Enter},
           close);
}

void AddObjectiveDetail(Object& screen, UiManager& ui) {
    // OpenCrashDetail is the closing action here, for the popup's own close and for the OK button
    // alike.
    const Action close = Call(ui, &UiManager::OpenCrashDetail);
    const PopupParts popup = Popup(screen, {.name = "Detail", .icon = "target", .titleKey = "ui_objective"}, close);
    ui._popupObjectiveDetail = popup.root;
    // The headings of these texts are black in some and yellow in others; both can be read on this blue.
    Object& sheet = Panel(popup.body, {.anchor = Fill, .look = PanelLook::Paper});
    sheet.Get<Plate>()->_color = Rgb(0x5c9bd0);
    ui._popupObjectiveDetailTf = Text(sheet, {.size = Vec2(-2 * Padding), .fontSize = 26, .color = White});
    Button(popup.footer, {.name = "CloseDetail", .look = ButtonLook::Main, .textKey = "ui_ok", .key = Key::Enter},
           close);
}

void AddLeaving(Object& screen, UiManager& ui) {
    Object& cover = Backdrop(screen, "Leaving", 1).SetActive(false);
    ui._loadingScreen = cover;
    Spinner(cover, {.at = {0, 4 * Gap}, .size = Vec2(TouchSize)});
    ui._loadingScreenTf = Text(cover, {.anchor = Centre, .at = {0, -6 * Gap}, .style = Heading});
}

}  // namespace

void AddInterruptions(Object& screen, UiManager& ui) {
    AddPause(screen, ui);
    AddTutorial(screen, ui);
    AddObjectiveDetail(screen, ui);
    AddLeaving(screen, ui);
}

}  // namespace content::mission
