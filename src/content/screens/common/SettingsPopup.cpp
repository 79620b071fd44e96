/*
 * Builds one settings popup in two forms, for the basecamp and for a mission's pause. AddSettings
 * and AddPauseSettings make the frame, and FillPopup adds the component and the rows for quality,
 * frame rate, sound, music and language. Each row hands its caption and its control to fields of
 * the component, which has to exist before the rows. No values are set here: the controls are only
 * built and handed over.
 */
#include "content/screens/common/SettingsPopup.h"

#include "content/screens/kit/Kit.h"
#include "game/core/GameSession.h"
#include "game/core/Settings.h"
#include "game/run/SoundManager.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

constexpr Vec2 PopupSize{760, 500};
constexpr float RowHeight = 9 * Gap;
constexpr float ValueWidth = 15 * Gap;

/// A tile with an icon and a caption at its left, and room for a control at its right.
Object& SettingRow(Object& list, const GroupOptions& place, const char* icon, Ref<Label>& caption) {
    Object& row = Panel(list, {place.name, place.anchor, place.at, place.size, PanelLook::Card});
    Icon(row, {.anchor = Left, .at = {Padding, 0}, .icon = icon, .color = Cyan});
    caption = Text(row, {.name = "Caption",
                         .anchor = Left,
                         .at = {TouchSize, 0},
                         .size = {168, 40},
                         .style = Heading,
                         .fontSize = 20,
                         .align = Align::Left});
    return row;
}

// The form for a row of its own, as wide as the list. The switches use the other one, since two of
// them share a row.
Object& SettingRow(Object& list, const char* name, const char* icon, Ref<Label>& caption) {
    return SettingRow(list, {.name = name, .anchor = Across, .size = {0, RowHeight}}, icon, caption);
}

engine::Slider& SteppedSlider(Object& row, const char* name, int choices, Ref<Label>& value) {
    value = Text(row, {.name = "Value",
                       .anchor = Right,
                       .at = {-Padding, 0},
                       .size = {ValueWidth, 40},
                       .style = Figure,
                       .fontSize = 22,
                       .align = Align::Right,
                       .color = Amber});
    // The steps are the gaps between the choices: four choices make three steps. The slider ends
    // where the column for the value begins, so a long value does not run under it.
    return Slider(row, {.name = name, .anchor = Right, .at = {-ValueWidth - Padding, 0}, .steps = choices - 1});
}

// Both tiles are given no size, which leaves their widths to the row that holds them.
void AddSwitches(Object& list, KQ::Settings& settings) {
    Object& pair = Row(list, {.name = "Switches", .anchor = Across, .size = {0, RowHeight}});
    Object& sound = SettingRow(pair, {.name = "SoundRow"}, "sound", settings._soundTf);
    settings._toggleSound = Toggle(sound, {.name = "Sound", .anchor = Right, .at = {-Padding, 0}});
    Object& music = SettingRow(pair, {.name = "MusicRow"}, "music", settings._musicTf);
    settings._toggleMusic = Toggle(music, {.name = "Music", .anchor = Right, .at = {-Padding, 0}});
}

void AddLanguage(Object& list, KQ::Settings& settings) {
    std::vector<std::string> names;
    // Keeps the order of Languages, so an option's index in the drop-down is also its index there.
    for (const auto& language : KQ::Settings::Languages) names.emplace_back(language.name);
    Object& row = SettingRow(list, "LanguageRow", "globe", settings._languageTf);
    settings._dropDown =
        Dropdown(row, {.name = "Language", .anchor = Right, .at = {-4, 0}, .options = names, .opensUp = true});
    // The row is built in either form and only hidden in a pause, so `_dropDown` and `_languageTf`
    // are set in both. It reads `_onBaseCamp`, which must have been set by now.
    row.SetActive(settings._onBaseCamp);
}

KQ::Settings& FillPopup(Object& screen, const PopupParts& popup, KQ::SoundManager& sounds, bool onBaseCamp) {
    auto& settings = popup.root.Add<KQ::Settings>();
    // These fields come before the rows because AddLanguage already reads one of them.
    settings._soundManager = sounds;
    settings._onBaseCamp = onBaseCamp;
    settings._menu = popup.footer;
    // Sits on the screen and not on the popup, so it does not depend on the popup being active.
    screen.Add<KQ::SettingsAutoInit>()._settings = settings;

    Object& list = Column(popup.body);
    Object& quality = SettingRow(list, "QualityRow", "screen", settings._qualityTf);
    // Takes its number of stops from the game session, as the frame rate does below; a longer
    // table of rates gives the slider more stops without a change here.
    settings._sliderQuality =
        SteppedSlider(quality, "Quality", KQ::GameSession::QualityRanks, settings._valueQualityTf);
    Object& frameRate = SettingRow(list, "FrameRateRow", "speed", settings._performanceTf);
    settings._sliderFps =
        SteppedSlider(frameRate, "FrameRate", KQ::GameSession::FrameRates.size(), settings._valueFpsTf);
    settings._qualityDetailTf =
        Text(list, {.name = "Tip", .anchor = Across, .size = {0, 7 * Gap}, .style = Small, .color = Muted});
    AddSwitches(list, settings);
    AddLanguage(list, settings);
    return settings;
}

}  // namespace

KQ::Settings& AddSettings(Object& screen, KQ::SoundManager& sounds) {
    // The listener is empty at first because the component it should call is added to this very
    // popup, by FillPopup.
    const PopupParts popup = Popup(
        screen,
        {.name = "Settings", .size = PopupSize, .icon = "settings", .titleKey = "ui_settings", .hasFooter = false},
        [] {});
    KQ::Settings& settings = FillPopup(screen, popup, sounds, true);
    // Added only now that there is a component to refer to.
    popup.close->_onClick.Add([panel = Ref(settings)] { panel->ClosePopup(); });
    return settings;
}

KQ::Settings& AddPauseSettings(Object& screen, KQ::SoundManager& sounds, Action onClose) {
    // The caller's action is the only listener given to the close button; ClosePopup is not
    // connected here, so closing the pause is up to `onClose`.
    const PopupParts popup = Popup(
        screen, {.name = "PauseMenu", .size = PopupSize, .icon = "pause", .titleKey = "ui_pause"}, std::move(onClose));
    return FillPopup(screen, popup, sounds, false);
}

}  // namespace content
