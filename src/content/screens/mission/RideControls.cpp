/*
 * Builds what the player uses and reads while riding: pads, fire button, dashboard, counters,
 * progress bar, clock and countdown. The hold buttons pass press and release on to UiManager,
 * while the readings are labels and bars whose handles are kept for the game to update.
 * AddRideControls puts its parts, apart from the damage vignette, under one hidden holder, so they
 * appear together; AddRaceProgress puts its own directly on the screen. UiManager's links to the
 * overlays and the score must be set first, since the fire button and the counters write through
 * them.
 */
#include <map>

#include "content/screens/mission/Sections.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"

namespace content::mission {

using namespace engine;
using namespace theme;
using KQ::UiManager;

namespace {

void AddPads(Object& holder, UiManager& ui) {
    struct Pad {
        // Filled by position in the table: name, anchor, offset, size, icon, colour, key. A field
        // inserted into HoldButtonOptions would shift the rows.
        HoldButtonOptions options;
        // Called with true when the button goes down and false when it comes up.
        void (UiManager::*hold)(bool);
    };
    // clang-format off
    const Pad pads[] = {
        {{"LeanBack",    BottomLeft,  {24, 24},   Vec2(128), "lean-back",    Cyan,  Key::Left},  &UiManager::Left},
        {{"LeanForward", BottomLeft,  {168, 24},  Vec2(128), "lean-forward", Cyan,  Key::Right}, &UiManager::Right},
        {{"Accelerate",  BottomRight, {-24, 24},  Vec2(144), "throttle",     Amber, Key::Up},    &UiManager::Accelereting},
        {{"Brake",       BottomRight, {-184, 24}, Vec2(112), "brake",        Cyan,  Key::Down},  &UiManager::Braking},
        {{"Boost",       BottomRight, {-24, 184}, Vec2(104), "boost",        Cyan,  Key::Shift}, &UiManager::Boost},
    };
    // clang-format on
    for (const Pad& pad : pads) {
        // The method pointer is copied into the lambda, because the table is gone once this
        // function returns. The brackets around the member access are needed, as a call binds
        // tighter than the .* operator.
        HoldButton(holder, pad.options, [ui = Ref(ui), hold = pad.hold](bool down) { ((*ui).*hold)(down); });
    }
    // Action has one method for down and another for up, so it does not fit the table above. It
    // starts hidden, and the field keeps its object rather than the button.
    ui._buttonAction =
        HoldButton(holder,
                   {"Action", BottomRight.WithPivot(0.5f, 0.5f), {-76, 356}, Vec2(104), "action", Green, Key::E},
                   [ui = Ref(ui)](bool down) { down ? ui->OnDownActionButton() : ui->OnUpActionButton(); })
            .Owner()
            .SetActive(false);
}

void AddFireButton(Object& holder, UiManager& ui) {
    // Here the field keeps the button itself, and its object is reached through Owner. The ammo
    // strip and the reload ring are children of that object, so they are hidden whenever it is.
    ui._fireButton = HoldButton(holder, {"Fire", BottomRight, {-152, 160}, Vec2(112), "fire", Red, Key::Space},
                                [ui = Ref(ui)](bool down) { ui->HoldFire(down); });
    Object& pad = ui._fireButton->Owner().SetActive(false);

    // The pivot at its bottom stands the strip one Gap above the button.
    Object& ammo = Panel(pad, {.name = "Ammo",
                               .anchor = Top.WithPivot(0.5f, 0),
                               .at = {0, Gap},
                               .size = {120, 36},
                               .look = PanelLook::Glass,
                               .accent = Red});
    Icon(ammo, {.anchor = Left, .at = {6, 0}, .size = Vec2(24), .icon = "bullet"});
    // From the left, the icon takes 6 to 30 and the magazine 30 to 72; the stock is placed from
    // the right end of the 120.
    ui._bulletsChargeurTf = Text(ammo, {.name = "Magazine",
                                        .anchor = LeftEdge,
                                        .at = {30, 0},
                                        .size = {42, 0},
                                        .text = "0",
                                        .style = Figure,
                                        .fontSize = 26});
    ui._bulletsStockTf = Text(ammo, {.name = "Stock",
                                     .anchor = RightEdge,
                                     .at = {-Gap, -2},
                                     .size = {40, 0},
                                     .text = "0",
                                     .style = Figure,
                                     .fontSize = 18,
                                     .align = Align::Right,
                                     .color = Muted});

    ui._reloadWait = Picture(pad, {.name = "Reload", .sprite = "ring", .color = Amber});
    ui._reloadWait->_fillDirection = FillDirection::Clockwise;
    // The ring starts hidden and the notice is its child, so one switch shows both.
    Object& ring = ui._reloadWait->Owner().SetActive(false);
    Object& notice = Panel(ring, {.name = "Reloading",
                                  .anchor = TopRight.WithPivot(1, 0),
                                  .at = {4, 6 * Gap},
                                  .size = {168, 32},
                                  .look = PanelLook::Glass,
                                  .accent = Amber});
    ui._uiManagerOnCanvas->_reloadingTf = Text(notice, {.size = {-Padding, 0}, .fontSize = 20, .color = Amber});
}

/// Speed at the left; hit points, fuel and boost at the right.
void AddDashboard(Object& holder, UiManager& ui) {
    constexpr float Pitch = 27;
    constexpr float SpeedWidth = 12 * Gap;
    Object& dashboard =
        Panel(holder,
              {.name = "Dashboard", .anchor = Bottom, .at = {0, Padding}, .size = {336, 96}, .look = PanelLook::Glass});
    ui._velocityTf = Text(dashboard, {.name = "Speed",
                                      .anchor = Left,
                                      .at = {4, 10},
                                      .size = {SpeedWidth, 56},
                                      .text = "0",
                                      .style = Display,
                                      .fontSize = 46});
    // Keeps the speed on one line even when the figure outgrows its box.
    ui._velocityTf->_wraps = false;
    Text(dashboard, {.anchor = Left,
                     .at = {4, -26},
                     .size = {SpeedWidth, 20},
                     .textKey = "ui_speedUnit",
                     .style = Tag,
                     .color = Cyan});

    // With no height, the group is a line that the gauges are placed from. HpGaugeHeight is taken
    // off here and added back in each gauge, so the rows stand at 27, 0 and -27 from the
    // dashboard's middle, while the first gauge's own position in the group is exactly
    // HpGaugeHeight.
    Object& bars = Group(
        dashboard,
        {.name = "Gauges", .anchor = Right, .at = {-Padding, Pitch - UiManager::HpGaugeHeight}, .size = {184, 0}});
    const auto gauge = [&bars](const char* name, float row, const char* icon, Color color, int segments) -> Image& {
        Image& fill =
            Bar(bars,
                {name, Across, {0, UiManager::HpGaugeHeight - row * Pitch}, {0, 16}, color, 1, segments, icon, color});
        // The icon is a sibling of the fill, so it is looked up through their parent. The result
        // is dereferenced at once: the child must exist and be named Icon.
        fill.Owner().Parent()->FindChild("Icon")->SetLocalScale(Vec3(0.85f));
        return fill;
    };
    ui._hpBarre = gauge("HitPoints", 0, "heart", Green, 10);
    // This is the bar around the fill, so it takes in the icon as well.
    ui._hpBarreHolder = ui._hpBarre->Owner().Parent();
    ui._fuelBarre = gauge("Fuel", 1, "tank", Amber, 4);
    ui._boostBarre = gauge("Nitro", 2, "boost", Cyan, 1);
}

/// A counter that explains itself when pressed.
Label& DetailCounter(Object& holder, UiManager& ui, const char* detailType, float row, const CounterOptions& options) {
    // The lambda keeps the bare pointer detailType and not a copy of the text, so callers must
    // pass strings that live as long as the button, as the literals in AddCounters do.
    Object& button = Button(holder,
                            {.name = options.name,
                             .anchor = TopLeft,
                             .at = {Padding, -Gap - row * TouchSize},
                             .size = {136, TouchSize},
                             .look = ButtonLook::Bare},
                            [ui = Ref(ui), detailType] { ui->OpenObjectiveDetail(detailType); })
                         .Owner();
    // The press areas lie one TouchSize apart. The second strip is raised by half a Padding inside
    // its own area, which brings the strips closer without making the areas overlap.
    return Counter(
        button,
        {.at = {0, row * Padding / 2}, .size = {136, 48}, .icon = options.icon, .iconColor = options.iconColor});
}

void AddCounters(Object& holder, UiManager& ui) {
    const std::string icon = ObjectiveIcon();
    ui._tagObjectiveState = DetailCounter(
        holder, ui, "objective", 0, {.name = "Objective", .icon = icon, .iconColor = icon == "coin" ? White : Cyan});
    // Only the figure pops: the strip would leave the screen.
    ui._tagObjective = ui._tagObjectiveState->Owner();
    Object& strip = *ui._tagObjective->Parent();
    // The mark hangs on the strip and not on the figure, so it does not grow when the figure pops.
    ui._completedTag = Icon(strip, {.name = "Completed",
                                    .anchor = BottomLeft.WithPivot(0.5f, 0.5f),
                                    .at = {42, 14},
                                    .size = Vec2(24),
                                    .icon = "disc",
                                    .color = Green})
                           .Owner();
    Icon(*ui._completedTag, {.size = Vec2(16), .icon = "check", .color = Night});

    // The crash label is kept by the score and not by UiManager.
    ui._scoreAndReward->_crashCountTf =
        DetailCounter(holder, ui, "crash", 1, {.name = "Crashes", .icon = "impact", .iconColor = Red});
}

}  // namespace

std::string ObjectiveIcon() {
    static const std::map<std::string, std::string> Icons{
        {"collectAllCoins", "coin"},   {"sabotageAction", "bomb"},    {"defuseAction", "bomb"},
        {"microAction", "microphone"}, {"hackingAction", "terminal"}, {"captureAction", "dossier"},
        {"repairAction", "wrench"},    {"extremJump", "jump"},        {"talkAction", "talk"},
    };
    // The icon depends on the chosen mission, so the session and the game's data must be ready;
    // the display calls EnsureGameStarted before it builds.
    const KQ::Mission& mission = KQ::GameDatas::Instance().GetMission(KQ::GameSession::Instance().GetActualMissionId());
    const auto found = Icons.find(mission.m_mainObjective);
    // An objective missing from the map falls back to the target, while hackingAction, for one,
    // gives terminal. Both branches become a std::string, so the caller gets its own copy.
    return found == Icons.end() ? "target" : found->second;
}

void AddRideControls(Object& screen, UiManager& ui) {
    // Added first to lie behind the controls, and outside their holder so that it can show while
    // they are hidden.
    ui._redDamage =
        Picture(screen, {.name = "Damage", .sprite = "vignette", .color = Red, .scaling = Image::Scaling::Stretch});
    ui._redDamage->Owner().SetActive(false);

    Object& holder = Group(screen, {.name = "Controls"}).SetActive(false);
    ui._holderControlButtons = holder;
    AddDashboard(holder, ui);
    AddCounters(holder, ui);
    AddPads(holder, ui);
    AddFireButton(holder, ui);
}

void AddRaceProgress(Object& screen, UiManager& ui) {
    // The width is UiManager's own constant, so the two cannot disagree on the bar's length.
    Object& radar =
        Group(screen, {.name = "Progress", .anchor = Top, .at = {0, -Margin}, .size = {UiManager::RadarLength, 12}})
            .SetActive(false);
    // Lets presses through to whatever lies under the bar.
    radar.Add<CanvasGroup>()._blocksPointers = false;
    auto& slider = radar.Add<engine::Slider>();
    ui._racePositionSlider = slider;
    slider._fill = Bar(radar, {.name = "Track", .anchor = Fill, .size = Vec2(0), .value = 0});
    // Being 32 wide and moved 26 to the right, the disc overlaps the end of the bar by 6.
    Object& finish = Icon(radar, {.name = "Finish",
                                  .anchor = Right,
                                  .at = {26, 0},
                                  .size = Vec2(32),
                                  .icon = "disc",
                                  .color = Night.WithAlpha(0.8f)})
                         .Owner();
    Icon(finish, {.size = Vec2(19), .icon = "flag"});
    // The tags come before the rider, so the rider is drawn over them.
    ui._tagsHolder = Group(radar, {.name = "Tags", .anchor = Left});
    Object& rider = Icon(radar, {.name = "Rider", .size = Vec2(34), .icon = "disc", .color = Amber}).Owner();
    Icon(rider, {.size = Vec2(25), .icon = "bike", .color = Night});
    slider._handle = rider.Get<Rect>();

    // The plate hangs behind the label and goes with it.
    Object& clock =
        Panel(screen, {.name = "Clock", .anchor = Top, .at = {0, -52}, .size = {176, 46}, .look = PanelLook::Glass});
    ui._timerRaceTf = clock.Add<Label>();
    ui._timerRaceTf->_text = "00";
    ui._timerRaceTf->_style = Figure;
    // Follows the style, which would otherwise reset the size.
    ui._timerRaceTf->_style.size = 34;
    ui._timerRaceTf->_wraps = false;

    ui._countdownTf = Text(screen, {.name = "Countdown",
                                    .anchor = Centre,
                                    .at = {0, 96},
                                    .style = Title,
                                    .fontSize = 170,
                                    .color = Amber,
                                    .shadow = true});
}

}  // namespace content::mission
