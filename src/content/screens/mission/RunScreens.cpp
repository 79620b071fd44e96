/*
 * Builds the cinematic bands, start screen, crash screen and victory banner of a mission, and
 * stores the parts that change during play in fields of UiManager. Most groups are built once and
 * hidden; the start screen's parts are not hidden here. Buttons call back into UiManager through
 * bound methods. The mission and the checkpoint test flag are read while building, so both must be
 * set before these functions run.
 */
#include "content/screens/common/Brief.h"
#include "content/screens/mission/Sections.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/run/MissionBriefPanel.h"
#include "game/text/Lang.h"

namespace content::mission {

using namespace engine;
using namespace theme;
using KQ::UiManager;

namespace {

constexpr Vec2 MainButtonSize{272, TouchSize};

/// The inside of the bottom band.
Object& ButtonBand(Object& parent) {
    return Group(parent, {.name = "Band", .anchor = BottomEdge, .size = {-2 * Margin, BandHeight}});
}

/// What each of the three stars asks for.
void AddGoals(Object& band) {
    // The mission is looked up once, so the goals keep the amounts of the mission current at this
    // moment.
    const KQ::Mission& mission = KQ::GameDatas::Instance().GetMission(KQ::GameSession::Instance().GetActualMissionId());
    const std::pair<std::string, int> goals[] = {{mission.m_mainObjective, mission.m_mainObjectiveAmount},
                                                 {"completeRace", mission.m_crashMaxForStar},
                                                 {"finishUnder", mission.m_objectiveTimeMax}};
    // Three goals of 200 take 600 of the 624, which leaves 24 for the spacing between them.
    Object& row = Row(band, {.name = "Goals", .anchor = LeftEdge, .size = {624, 0}});
    for (const auto& [key, amount] : goals) {
        // A goal whose key has no text is left out whole, star included, so the row can hold fewer
        // than three.
        if (!KQ::Lang::Instance().IsTextExist(key)) continue;
        Object& goal = Group(row, {.name = "Goal", .anchor = Centre, .size = {200, TouchSize}});
        Icon(goal, {.anchor = Left, .size = Vec2(36), .icon = "victory-wings-starwin-big"});
        // Shifted by 22 and narrowed by 44, the text starts 44 from the goal's left edge, clear of
        // the 36 wide star, and still ends at its right edge.
        Text(goal, {.at = {22, 0},
                    .size = {-44, 0},
                    .text = KQ::Tr(key, {{"[TAG]", std::to_string(amount)}}),
                    .fontSize = 20,
                    .align = Align::Left});
    }
}

/// Leave and restart at the left; `way` on at the right.
void AddWaysOn(Object& parent, UiManager& ui, ButtonOptions way, Action onWay) {
    Object& row =
        Row(parent,
            {.name = "Buttons", .anchor = BottomEdge, .size = {0, BandHeight}, .spacing = Padding, .justify = 0.5f});
    Button(row, {.name = "Leave", .icon = "exit", .textKey = "ui_leave"}, Call(ui, &UiManager::ReturnBaseCamp));
    Button(row, {.name = "Restart", .icon = "restart", .textKey = "ui_restart"},
           Call(ui, &UiManager::ReplayRaceAfterVictory));
    // These three overwrite whatever the caller put in its own copy of the options; callers choose
    // only name, icon and text.
    way.size = {320, TouchSize};
    way.look = ButtonLook::Main;
    way.key = Key::Enter;
    Button(row, way, std::move(onWay));
}

/// Takes the place of the crash screen's own buttons, and leaves the crash and its message in view.
void AddCrashLimit(Object& crash, UiManager& ui) {
    // Assigned before anything else is built, because the window below is hung on it through this
    // field.
    ui._popupLimitationCrash = Backdrop(crash, "CrashLimit", 0).SetActive(false);
    Object& window = Panel(*ui._popupLimitationCrash,
                           {.name = "Window", .anchor = Bottom, .at = {0, Gap}, .size = {896, 192}, .accent = Amber});
    // Relies on Panel having put a Plate on the window; the result is dereferenced unchecked.
    Plate& plate = *window.Get<Plate>();
    // Both ends of the plate's gradient become opaque, so the crash screen's buttons do not show
    // through.
    plate._from.a = plate._to.a = 1;
    Icon(window, {.anchor = TopLeft, .at = {4 * Gap, -Margin}, .size = Vec2(TouchSize), .icon = "video"});
    // Starts 14 Gap from the left (5 + 18 / 2), clear of the icon, and ends 4 Gap before the right
    // edge. No text is set here.
    ui._popupLimitationCrashTf = Text(
        window, {.anchor = TopEdge, .at = {5 * Gap, -Padding}, .size = {-18 * Gap, 10 * Gap}, .align = Align::Left});
    AddWaysOn(window, ui, {.name = "WatchVideo", .icon = "play", .textKey = "ui_watchVideo"},
              Call(ui, &UiManager::PressRebornWithVideo));
}

// The box is 1.3 times as high as the letters: 67.6 for size 52 and 119.6 for size 92. At the
// heights used below, both stay inside the banner's 176.
Label& BannerWord(Object& banner, float y, float size, Color color) {
    return Text(
        banner,
        {.anchor = Centre, .at = {0, y}, .size = {880, size * 1.3f}, .style = Title, .fontSize = size, .color = color});
}

}  // namespace

void AddCinematicBands(Object& screen, UiManager& ui) {
    ui._cinematicBandHolder = Group(screen, {.name = "Bands"}).SetActive(false);
    // Hangs each band on the holder, which must therefore be assigned first. Showing or hiding the
    // holder switches both bands together.
    const auto band = [&ui](const char* name, Anchor edge, Anchor innerEdge) -> Object& {
        Object& object = Picture(*ui._cinematicBandHolder,
                                 {.name = name, .anchor = edge, .size = {0, BandHeight + 4}, .color = Night})
                             .Owner();
        // The rule lies on the edge that faces the scene: the lower one of the top band, the upper
        // one of the bottom band.
        Picture(object, {.name = "Rule", .anchor = innerEdge, .size = {0, 2}, .color = Cyan.WithAlpha(0.35f)});
        return object;
    };
    ui._cinematicBandTop = band("Top", TopEdge, BottomEdge);
    ui._cinematicBandBottom = band("Bottom", BottomEdge, TopEdge);
}

void AddStartScreen(Object& screen, UiManager& ui) {
    ui._missionBriefPanel =
        AddBrief(screen, {.name = "Brief", .anchor = Right, .at = {-Margin, 0}, .size = {512, 488}});
    Object& band = ButtonBand(screen);
    band.SetName("StartBand");
    // The field holds the whole band, not only the button, so hiding it takes the goals away too.
    ui._startRaceButton = band;
    AddGoals(band);
    Button(band,
           {.name = "Start",
            .anchor = Right,
            .size = MainButtonSize,
            .look = ButtonLook::Main,
            .icon = "play",
            .textKey = "ui_start",
            .key = Key::Enter},
           Call(ui, &UiManager::StartRace));
}

void AddCrashScreen(Object& screen, UiManager& ui) {
    Object& crash = Group(screen, {.name = "Crash"}).SetActive(false);
    ui._crashScreen = crash;
    // Shortened by one BandHeight at either end, so the vignette and the fade stay clear of the
    // bands.
    Object& between = Group(crash, {.name = "Scene", .size = {0, -2 * BandHeight}});
    Picture(between,
            {.sprite = "vignette", .color = Red.Shaded(0.5f).WithAlpha(0.6f), .scaling = Image::Scaling::Stretch});
    Fade(between, {.anchor = TopEdge, .size = {0, 220}, .from = Night.WithAlpha(0.85f)});
    ui._gameoverTf = Text(between, {.name = "Message",
                                    .anchor = Top,
                                    .at = {0, -5 * Gap},
                                    .size = {760, 104},
                                    .style = Display,
                                    .fontSize = 52,
                                    .verticalAlign = VerticalAlign::Top,
                                    .shadow = true});
    ui._gameoverTf->_smallestScale = 0.35f;

    Object& emblem = Group(crash, {.name = "Emblem", .anchor = Top, .at = {0, -9 * Gap}});
    // Both streaks start alike and on the same spot; only the fields they are stored in tell them
    // apart.
    const auto streaks = [&emblem] {
        return &Picture(emblem, {.anchor = Centre,
                                 .size = {320, 64},
                                 .sprite = "streaks",
                                 .color = Red,
                                 .scaling = Image::Scaling::Stretch});
    };
    ui._crash2 = streaks();
    ui._crash3 = streaks();
    Icon(emblem, {.name = "Glow", .size = Vec2(240), .icon = "glow", .color = Red.WithAlpha(0.8f)});
    // A second impact icon, shifted by 4 and built before the main one so that it lies behind it.
    ui._crash1b = Icon(emblem, {.at = {4, -4}, .size = Vec2(116), .icon = "impact"});
    ui._crash1 = Icon(emblem, {.size = Vec2(116), .icon = "impact"});

    // The respawn action is chosen now, not at the press: changing the flag later has no effect on
    // this button.
    AddWaysOn(crash, ui, {.name = "Respawn", .icon = "checkpoint", .textKey = "ui_respawn"},
              Call(ui, ui._testCheckPoint ? &UiManager::ReplayRaceFromMapEditor : &UiManager::ReplayRace));
    // A child of the crash group, so it shows only while that group is active as well.
    AddCrashLimit(crash, ui);
}

void AddVictoryBanner(Object& screen, UiManager& ui) {
    Object& banner = Group(screen, {.name = "MissionComplete", .anchor = Across, .at = {0, -156}, .size = {0, 176}})
                         .SetActive(false);
    ui._missionCompleteHolder = banner;
    // The words hang on the banner and not on this group, so its alpha of 0.72 thins the
    // background and rules but leaves the lettering at full strength.
    Object& ground = Group(banner, {.name = "Ground"});
    ground.Add<CanvasGroup>()._alpha = 0.72f;
    ui._missionCompleteBg = Picture(ground, {});
    for (const Anchor& edge : {TopEdge, BottomEdge})
        Picture(ui._missionCompleteBg->Owner(), {.name = "Rule", .anchor = edge, .size = {0, 3}, .color = Amber});
    // Each tinted word has the place and size of the white one built after it, so a pair needs the
    // same text to line up. BannerWord sets none.
    ui._missionCompleteTf1_shadow = BannerWord(banner, 46, 52, Cyan.WithAlpha(0.22f));
    ui._missionCompleteTf2_shadow = BannerWord(banner, -26, 92, Amber.WithAlpha(0.25f));
    ui._missionCompleteTf1 = BannerWord(banner, 46, 52, White);
    ui._missionCompleteTf2 = BannerWord(banner, -26, 92, White);
}

}  // namespace content::mission
