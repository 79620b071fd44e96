/*
 * Builds the results of a mission: an emblem with the score disc, stars, grade and next mission,
 * then three cards of figures, and a footer of buttons. AddResults lays out the sheet and hands it
 * to one builder per part, which leaves its handles in ScoreAndReward or in UiManagerOnCanvas for
 * the game to fill in. The other managers are reached through the fields of ScoreAndReward, so
 * these must be set before building. Score rows are not placed here: BuildScoreRow is registered
 * as the template they are made from.
 */
#include "content/screens/mission/MissionDisplay.h"
#include "content/screens/mission/Sections.h"
#include "engine/scene/Templates.h"
#include "game/results/HolderScoreSubNumber.h"
#include "game/services/Leaderboards.h"

namespace content::mission {

using namespace engine;
using namespace theme;
using KQ::ScoreAndReward;

namespace {

constexpr float SheetWidth = 912;  ///< all that a 4:3 screen has between its margins
constexpr float FlankX = 368;      ///< the grade and the next mission stand this far from the disc
// A flank reaches 88 to either side of 368, so it spans 280 to 456 from the disc's centre, and 456
// is half of SheetWidth: the outer edges line up with the sheet's. Changing one of the three
// values alone breaks that.
constexpr Vec2 FlankSize{176, 136};
constexpr float CardHeight = 18 * Gap;

void AddDecor(Object& emblem, ScoreAndReward& results) {
    results._rotatingLight =
        Icon(emblem, {.name = "Rays", .size = Vec2(760), .icon = "rays", .color = Cyan.WithAlpha(0.3f)}).Owner();
    // Both bands are built on the same spot, 1400 wide. The left one fades in towards its right
    // end and the right one mirrors it, so their outer ends are clear.
    const auto band = [&emblem](Color left, Color right) -> Object& {
        Object& object = Group(emblem, {.name = "Band", .anchor = Centre, .size = {1400, 168}});
        Fade(object, {.from = left, .to = right, .sideways = true});
        // The edge lines take their alpha from the band's colours and so fade along with it.
        for (const Anchor& edge : {TopEdge, BottomEdge})
            Fade(object, {.anchor = edge,
                          .size = {0, 2},
                          .from = Cyan.WithAlpha(left.a),
                          .to = Cyan.WithAlpha(right.a),
                          .sideways = true});
        return object;
    };
    results._leftBand = band(Steel.WithAlpha(0), Steel.WithAlpha(0.6f));
    results._rightBand = band(Steel.WithAlpha(0.6f), Steel.WithAlpha(0));
    results._wings = Icon(emblem, {.name = "Wings", .size = {500, 164}, .icon = "victory-wings"}).Owner();
}

void AddDisc(Object& emblem, ScoreAndReward& results) {
    Object& holder = Group(emblem, {.name = "Disc", .anchor = Centre, .size = Vec2(212)});
    results._discAnimHolderCG = holder.Add<CanvasGroup>();
    Plate& face = holder.Add<Plate>();
    face._corners = Vec4(212);
    face._round = true;
    face._from = Steel;
    face._to = Night;
    face._lineColor = Cyan;
    face._lineWidth = 2.5f;
    // A negative size insets the ring by 7 on each side. Groove and fill share sprite and size, so
    // the amber runs exactly over the groove.
    Picture(holder, {.name = "Groove", .size = Vec2(-14), .sprite = "ring-thin", .color = Night});
    results._disc = Picture(holder, {.name = "Fill", .size = Vec2(-14), .sprite = "ring-thin", .color = Amber});
    results._disc->_fillDirection = FillDirection::Clockwise;
    results._tfTitleScore =
        Text(holder, {.anchor = Centre, .at = {0, 42}, .size = {124, 22}, .style = Tag, .color = Cyan});
    results._tfNumberScore =
        Text(holder, {.name = "Score", .anchor = Centre, .size = {152, 68}, .style = Display, .fontSize = 56});
    // A score wider than its box of 152 stays on one line instead of breaking.
    results._tfNumberScore->_wraps = false;
}

void AddStars(Object& emblem, ScoreAndReward& results) {
    for (int i = 0; i < 3; ++i) {
        // The side runs -1, 0, 1. The stars thus stand at x -86, 0 and 86 with tilts of -14, 0 and
        // 14 degrees, the middle one larger and 18 lower.
        const float side = static_cast<float>(i - 1);
        Object& socket = Icon(emblem, {.name = "Socket",
                                       .at = {side * 86, i == 1 ? -104.f : -86.f},
                                       .size = Vec2(i == 1 ? 100 : 80),
                                       .icon = "victory-wings-starlose-small",
                                       .color = Steel})
                             .Owner();
        socket.SetLocalEulerAngles({0, 0, side * 14});
        // The star is a child of its socket and so takes on its place and tilt. The index counts
        // from the left.
        results._stars[i] = Picture(socket, {.name = "Star"});
    }
}

void AddGrade(Object& emblem, ScoreAndReward& results) {
    Object& grade = Panel(emblem, {.name = "Grade", .at = {-FlankX, 0}, .size = FlankSize, .look = PanelLook::Well});
    Text(grade,
         {.anchor = TopEdge, .at = {0, -Gap}, .size = {0, 24}, .textKey = "ui_grade", .style = Tag, .color = Cyan});
    // Being 24 shorter and moved down by 12, the box gives up its top 24 to the caption and keeps
    // its bottom edge.
    results._noteABCDEFTf =
        Text(grade, {.name = "Letter", .at = {0, -12}, .size = {0, -24}, .style = Display, .fontSize = 84});
}

// Builds a hidden panel and returns the label in it. Callers find the panel again as the parent of
// the label's object, so the label has to stay a direct child.
Label& NextMissionNotice(Object& emblem, const char* name, const char* icon, Color color, std::string textKey = "") {
    Object& notice = Panel(emblem, {.name = name, .at = {FlankX, 0}, .size = FlankSize, .look = PanelLook::Well});
    Icon(notice, {.anchor = Top, .at = {0, -Padding}, .size = Vec2(44), .icon = icon, .color = color});
    Label& text = Text(notice, {.anchor = BottomEdge,
                                .at = {0, Gap},
                                .size = {-Padding, TouchSize},
                                .textKey = std::move(textKey),
                                .fontSize = 20,
                                .color = color});
    notice.SetActive(false);
    return text;
}

void AddNextMission(Object& emblem, ScoreAndReward& results) {
    // The three notices occupy the same spot, so showing two at once would pile them up. Two of
    // them are kept by the overlays, and the bonus by the results.
    KQ::UiManagerOnCanvas& overlays = *results._uiManagerOnCanvas;
    overlays._missionUnlockedTf = NextMissionNotice(emblem, "Unlocked", "unlock", Green);
    overlays._missionUnlocked = overlays._missionUnlockedTf->Owner().Parent();
    overlays._missionLockedTf = NextMissionNotice(emblem, "Locked", "lock", Ink);
    overlays._missionLocked = overlays._missionLockedTf->Owner().Parent();
    // A bonus mission opens none, and would leave a hole facing the grade.
    Label& bonus = NextMissionNotice(emblem, "Bonus", "gem", Gold, "bonus");
    bonus._style.size = 29;
    results._bonusNotice = bonus.Owner().Parent();
}

/// It comes last, and covers the notice of the next mission.
void AddOffer(Object& emblem, ScoreAndReward& results) {
    // Centred at 356 and 200 wide, the offer spans 256 to 456: it shares the outer edge of the
    // notice beneath, reaches further in and, at 232 against 136, further up and down.
    Object& offer = Panel(emblem, {.name = "Offer", .at = {FlankX - 12, 0}, .size = {200, 232}, .accent = Gold});
    // Both ends of the gradient are made opaque, so the notice beneath does not show through.
    offer.Get<Plate>()->_from.a = offer.Get<Plate>()->_to.a = 1;
    results._rewardPopup = offer;
    // Moved up by 4 gaps and shortened by 13, the text keeps 2.5 gaps above it and 10.5 below,
    // where the button goes.
    results._rewardTf = Text(offer, {.at = {0, 4 * Gap}, .size = {-2 * Padding, -13 * Gap}, .style = Small});
    engine::Button& claim = Button(
        offer, {.name = "ExtraReward", .anchor = BottomEdge, .at = {0, Padding}, .size = {-2 * Padding, TouchSize}},
        Call(results, &ScoreAndReward::PressRewardForVideo));
    claim._caption->_style.size = 36;
    results._rewardPopupButton = claim.Owner();
    results._rewardButtonTf = claim._caption;
    results._rewardPopupCoche = Icon(offer, {.name = "Granted",
                                             .anchor = Bottom.WithPivot(0.5f, 0.5f),
                                             .at = {0, 6 * Gap},
                                             .size = Vec2(56),
                                             .icon = "check",
                                             .color = Green})
                                    .Owner();
}

/// A card whose lines share its height.
Object& Card(Object& row, const char* name, float width) {
    Object& card = Panel(row, {.name = name, .size = {width, CardHeight}, .look = PanelLook::Card});
    // Returns the column and not the panel around it, so that lines added by the caller are
    // stacked.
    return Column(card, {.name = "Lines", .spacing = 0, .padding = {Padding, Gap}});
}

struct Line {
    Image& icon;
    Label& value;
};

Line AddLine(Object& card, const std::string& icon, const std::string& captionKey, Color iconColor = White) {
    Object& line = Group(card, {.name = "Line"});
    // The caption starts at 42 to clear the icon. The value's box covers the whole line and is
    // aligned right, so the two share the width.
    Text(line, {.anchor = Left, .at = {42, 0}, .textKey = captionKey, .fontSize = 22, .color = Muted});
    Label& value = Text(line, {.name = "Value", .style = Figure, .fontSize = 26, .align = Align::Right});
    return {Icon(line, {.anchor = Left, .icon = icon, .color = iconColor}), value};
}

void AddGoalsCard(Object& row, ScoreAndReward& results) {
    Object& lines = Card(row, "Goals", 336);
    // This is the column inside the card, so fading or hiding it leaves the card's plate standing.
    results._tfObjectiveStarHolder = lines;
    results._tfObjectiveStarHolderCg = lines.Add<CanvasGroup>();
    const auto goal = [&](int index, const char* captionKey) -> Label& {
        // One index ties a goal to its small star: 0 for crashes, 1 for time, 2 for the objective.
        // The icon starts with the same sprite as the large sockets.
        const Line line = AddLine(lines, "victory-wings-starlose-small", captionKey);
        results._smallStars[index] = line.icon;
        return line.value;
    };
    results._tfObjectiveStarTf1b = goal(0, "ui_crashes");
    results._tfObjectiveStarTf2b = goal(1, "ui_time");
    results._tfObjectiveStarTf3b = goal(2, "ui_objective");
}

void AddTimesCard(Object& row, ScoreAndReward& results) {
    Object& lines = Card(row, "Times", 336);
    results._tfTimeScore = AddLine(lines, "clock", "ui_time", Cyan).value;
    results._tfTimeBestScore = AddLine(lines, "trophy", "ui_bestTime", Gold).value;
    results._tfTimeScore->_style.size = results._tfTimeBestScore->_style.size = 36;
}

void AddRewardsCard(Object& row, ScoreAndReward& results) {
    Object& lines = Card(row, "Rewards", 208);
    // Returns the amount's label and writes the badge through the second parameter, so one call
    // per reward fills a field of the results and one of the overlays.
    const auto reward = [&lines](const char* icon, Ref<Object>& doubled) -> Label& {
        Label& value = AddLine(lines, icon, "").value;
        // Pulls the right end of the amount in by 48: the badge takes 38 of that, and 10 stay free
        // between them.
        value.Owner().Get<Rect>()->SetOffsetMax({-48, 0});
        doubled =
            Panel(*value.Owner().Parent(),
                  {.name = "Doubled", .anchor = Right, .size = {38, 26}, .look = PanelLook::Well, .accent = Amber});
        Text(*doubled, {.text = "×2", .style = Figure, .fontSize = 18, .color = Amber});
        return value;
    };
    KQ::UiManagerOnCanvas& overlays = *results._uiManagerOnCanvas;
    results._tfReward_coin = reward("coin", overlays._x2_coin);
    results._tfReward_gem = reward("gem", overlays._x2_gem);
    results._tfReward_key = reward("key", overlays._x2_key);
}

void AddFooter(Object& sheet, ScoreAndReward& results) {
    KQ::UiManager& ui = *results._uiManager;
    // The component is added to the results' own object, and the leaderboard button below calls it
    // there.
    auto& boards = results.Owner().Add<KQ::Leaderboards>();
    boards._autoRecordToSingletonRace = true;

    Object& footer = Group(sheet, {.name = "Footer", .anchor = BottomEdge, .at = {0, Margin}, .size = {0, TouchSize}});
    Button(footer, {.name = "Leaderboard", .anchor = Left, .icon = "podium"},
           Call(boards, &KQ::Leaderboards::ShowLeaderboard));
    // The offset leaves one TouchSize for the leaderboard button, then a Padding.
    Button(footer,
           {.name = "Replay",
            .anchor = Left,
            .at = {TouchSize + Padding, 0},
            .size = {224, TouchSize},
            .icon = "restart",
            .textKey = "ui_replay"},
           Call(ui, &KQ::UiManager::ReplayRaceAfterVictory));
    Button(footer,
           {.name = "Continue",
            .anchor = Right,
            .size = {272, TouchSize},
            .look = ButtonLook::Main,
            .icon = "home",
            .textKey = "ui_continue",
            .key = Key::Enter},
           Call(ui, &KQ::UiManager::ReturnBaseCamp));
}

/// Its labels start to either side, and meet in the middle.
void BuildScoreRow(Object& row) {
    // The row is a point without size, and its labels are placed from it, 120 to either side.
    row.Add<Rect>(Centre, Vec2(0));
    auto& holder = row.Add<KQ::HolderScoreSubNumber>();
    holder._tfTitle = Text(row, {.anchor = Centre, .at = {-120, 6}, .style = Heading, .fontSize = 20, .color = Cyan});
    holder._tfNumber = Text(row, {.anchor = Centre, .at = {120, -28}, .style = Figure, .fontSize = 38, .color = Gold});
}

}  // namespace

void AddResults(Object& screen, ScoreAndReward& results) {
    Object& backdrop = Backdrop(screen, "Results", 0.8f).SetActive(false);
    Fade(backdrop, {.name = "Tint", .from = Navy.WithAlpha(0.85f), .to = Night.WithAlpha(0.5f)});
    // Both managers hold the same backdrop. The rest of the results descends from it, so this one
    // object shows or hides the whole sheet.
    results._victoryScreen = results._uiManager->_victoryScreen = backdrop;
    Object& sheet = Group(backdrop, {.name = "Sheet", .anchor = Centre, .size = {SheetWidth, Canvas::Height}});

    // The emblem is the common origin of the parts around the disc, 300 below the sheet's top. The
    // order of the calls is the drawing order, so the decor comes first and the offer last.
    Object& emblem = Group(sheet, {.name = "Emblem", .anchor = Top, .at = {0, -300}});
    AddDecor(emblem, results);
    AddDisc(emblem, results);
    AddStars(emblem, results);
    AddGrade(emblem, results);
    AddNextMission(emblem, results);
    AddOffer(emblem, results);
    results._tfTitle = Text(
        sheet,
        {.name = "Title", .anchor = TopEdge, .at = {0, -Padding}, .size = {0, 88}, .style = Figure, .fontSize = 24});

    // The cards stand one Padding above the footer, whose top is at Margin plus TouchSize. Their
    // widths add up to 336 + 336 + 208 = 880, which leaves 32 of the sheet's 912 for the two
    // spaces.
    Object& cards = Row(sheet, {.name = "Cards",
                                .anchor = BottomEdge,
                                .at = {0, Margin + TouchSize + Padding},
                                .size = {0, CardHeight},
                                .spacing = Padding});
    AddGoalsCard(cards, results);
    AddTimesCard(cards, results);
    AddRewardsCard(cards, results);
    AddFooter(sheet, results);

    KQ::UiManagerOnCanvas& overlays = *results._uiManagerOnCanvas;
    // A child of the backdrop and not of the sheet, so it sits in the corner of the screen.
    overlays._averageFpsDuringGame = Text(backdrop, {.name = "FrameRate",
                                                     .anchor = TopLeft,
                                                     .at = {Padding, -Padding},
                                                     .style = Small,
                                                     .align = Align::Left,
                                                     .color = Muted});
    overlays._buttonsBuildSafe.emplace_back(overlays._averageFpsDuringGame->Owner());
}

}  // namespace content::mission

void content::RegisterMissionDisplay() {
    // Has to run before the first row is made. ScoreAndReward owns the template's key, so both
    // sides use the same one.
    engine::RegisterTemplate(KQ::ScoreAndReward::RowTemplate, mission::BuildScoreRow);
}
