/*
 * Lays out the mission map on the basecamp's level A page: a wide chart to scroll, with a card for
 * each mission, dashed routes between them and round markers for the story's chapters. Two
 * constant tables hold the places, and AddMissionMap walks them to create the objects. The cards
 * and markers keep a link to one missions manager, whose fields have to be set before the markers
 * copy from them. The brief and the ranking tooltip go under `popups` instead of the page.
 */
#include <algorithm>

#include "content/screens/basecamp/Chart.h"
#include "content/screens/basecamp/Shell.h"
#include "content/screens/common/Brief.h"
#include "game/basecamp/BasecampMissionChapter.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/basecamp/ButtonMission.h"
#include "game/core/GameSession.h"
#include "game/run/MissionBriefPanel.h"
#include "game/services/Leaderboards.h"

namespace content::basecamp {

using namespace engine;
using namespace theme;

namespace {

/// Places are measured from the middle of the chart's west edge.
constexpr Anchor OnChart = Left.WithPivot(0.5f, 0.5f);
// AddCard derives the picture's height and the stamp's width from this, but the offsets of the
// marks on a card are plain numbers that have to be adjusted along with it.
constexpr Vec2 CardSize{184, 136};

// A site without `from` gets no route, and one with a `testTitle` is treated as an editor mission:
// no number, a wrench on the picture and a fixed title.
struct Site {
    const char* mission;
    Vec2 at;
    const char* from = nullptr;       ///< the mission from which the route comes
    const char* testTitle = nullptr;  ///< the text key that names a test mission
};

// clang-format off
constexpr Site Sites[] = {
    {"1_0",         { 330,   40}},
    {"1_1",         { 570,  -95}, "1_0"},
    {"1_2",         { 810,   65}, "1_1"},
    {"1_3",         {1040, -115}, "1_2"},
    {"1_4",         {1350,  -20}, "1_3"},
    {"1_4_bonus",   {1590,  100}, "1_4"},
    {"1_5",         {1660, -105}, "1_4"},
    {"2_0",         {2170,   45}, "1_5"},
    {"2_1",         {2410, -105}, "2_0"},
    {"2_2",         {2640,   60}, "2_1"},
    {"2_2_bonus",   {2890,  100}, "2_2"},
    {"2_3",         {2870, -110}, "2_2"},
    {"2_4",         {3130,   30}, "2_3"},
    {"2_5",         {3370, -110}, "2_4"},
    {"2_6",         {3530,   95}, "2_5"},
    {"2_6_bonus",   {3640, -155}, "2_5"},
    {"2_7",         {3780,   45}, "2_6"},
    {"2_8",         {4020, -105}, "2_7"},
    {"2_9",         {4230,   75}, "2_8"},
    {"3_0",         {4600,  -30}, "2_9"},
    {"editor",      {4970,   45}, nullptr, "ui_testTrack"},
    {"editorWater", {4970, -125}, nullptr, "ui_testWater"},
};

// A chapter's marker. The trigger is passed on to the chapter component as it stands, and the
// marker's place is independent of the missions' places.
struct Turn {
    const char* chapter;
    const char* trigger;
    Vec2 at;
};

constexpr Turn Turns[] = {
    {"intro_1",   "",    { 110, -50}},
    {"event_1_0", "1_3", {1130,  70}},
    {"end_1",     "1_5", {1915, -20}},
    {"event_2_0", "2_7", {3985, 130}},
    {"end_2",     "2_9", {4415, -90}},
};
// clang-format on

Vec2 PlaceOf(std::string_view mission) {
    // Compares the text and not the pointers, since the argument is a string_view. The result is
    // dereferenced directly, so `mission` has to be in the table; each `from` must therefore name
    // another site.
    return std::ranges::find(Sites, mission, &Site::mission)->at;
}

/// A dashed curve between two sites; amber once it may be ridden.
void AddRoute(Object& chart, const Site& site) {
    constexpr float DashSpacing = 17;
    // Read once while the map is built; the dashes keep the colour and thickness they get here.
    const bool open = KQ::GameSession::Instance().IsMissionOpen(site.mission);
    const Vec2 from = PlaceOf(site.from);
    const Vec2 way = site.at - from;
    // X moves evenly while y eases in and out, so a route leaves and reaches its sites level. From
    // {330, 40} to {570, -95}, a quarter of the way gives x = 390 but y of about 19, and halfway
    // gives {450, -27.5}.
    const auto along = [&](float t) { return from + way * Vec2(t, glm::smoothstep(0.f, 1.f, t)); };
    for (float t = 0; t < 1;) {
        // The slope of the curve, taken over a small step of t. Near the end t + 0.01 may pass 1,
        // where smoothstep stays at 1 and x runs on. X keeps its pace, so between sites with
        // different x the length is not zero.
        const Vec2 speed = (along(t + 0.01f) - along(t)) / 0.01f;
        Picture(chart, {.name = "Dash",
                        .anchor = OnChart,
                        .at = along(t),
                        .size = {10, open ? 4 : 3},
                        .color = open ? Amber : Ink.WithAlpha(0.35f)})
            .Owner()
            .SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(speed.y, speed.x))});
        // Turns a distance on the chart into a step of t, which spaces the dashes evenly although
        // the curve is steeper in the middle. For a way of {240, -135} the speed is about 240 at
        // the start and 314 halfway, so the steps are about 0.071 and 0.054.
        t += DashSpacing / glm::length(speed);
    }
}

/// A small dark plate on a corner of a card.
Object& AddChip(Object& card, const GroupOptions& place) {
    // The fields of `place` are handed on one by one, because Fade takes its two colours in the
    // same list.
    Plate& chip = Fade(card, {place.name, place.anchor, place.at, place.size, Night, Navy});
    chip._corners = {Gap, 0, Gap, 0};
    chip._lineColor = Cyan.WithAlpha(0.6f);
    return chip.Owner();
}

void AddCardMarks(Object& card, KQ::ButtonMission& button) {
    // Reads `_isEditor`, so AddCard has to set that before it calls this function.
    Object& number = AddChip(card, {"Number", TopLeft, {-Gap, Gap}, {44, 36}}).SetActive(!button._isEditor);
    button._tf2 = Text(number, {.style = Figure, .fontSize = 22, .color = Amber});
    // Takes the same corner as the number, so the two chips would overlap if both were shown.
    button._gemBonus = AddChip(card, {"Bonus", TopLeft, {-Gap, Gap}, {72, 36}});
    Icon(*button._gemBonus, {.anchor = Left, .at = {Gap, 0}, .size = Vec2(24), .icon = "gem"});
    // Shifted right and narrowed to make room for the gem: in a chip 72 wide the text spans about
    // 29 to 69.
    button._tf3 = Text(*button._gemBonus, {.at = {13, 0}, .size = {-32, 0}, .style = Figure, .fontSize = 20});
    button._needAmmo = AddChip(card, {"NeedsAmmo", TopRight, {Gap, Gap}, {36, 36}});
    Icon(*button._needAmmo, {.size = Vec2(24), .icon = "bullet"});
    // The stars and the grade start 42 and 38 above the card's bottom, which keeps both clear of
    // the caption's 36.
    button._starsHolder = Picture(
        card, {.name = "Stars", .anchor = BottomLeft, .at = {Gap, 42}, .size = {84, 28}, .sprite = "stars-button-0"});
    button._tfNote = Text(card, {.name = "Grade",
                                 .anchor = BottomRight,
                                 .at = {-12, 38},
                                 .size = {56, 38},
                                 .style = Figure,
                                 .align = Align::Right,
                                 .shadow = true});
}

void AddCard(Object& chart, const Site& site, KQ::BasecampMissionsManager& map) {
    constexpr float CaptionHeight = 36;
    engine::Button& control = Button(
        chart, {.name = site.mission, .anchor = OnChart, .at = site.at, .size = CardSize, .look = ButtonLook::Card});
    Object& card = control.Owner();
    auto& button = card.Add<KQ::ButtonMission>();
    control._onClick.Add(Call(button, &KQ::ButtonMission::MissionPressed));
    // Keyed by the mission's name, so a name that occurred twice in the table would leave just the
    // later card here.
    map._missionsButtons[site.mission] = button;
    button._basecampMissionsManager = map;
    // A pointer turned into a bool: true when the site has a title of its own.
    button._isEditor = site.testTitle;

    // The picture's window is 136 - 36 = 100 high and starts 2 below the card's top, which leaves
    // the caption its place underneath.
    const GroupOptions window{"Illustration", TopEdge, {0, -2}, {-4, CardSize.y - CaptionHeight}};
    Object& view = Group(card, window);
    button._illustrationHolder = Picture(view, {.size = Vec2(-Gap), .scaling = Image::Scaling::Cover});
    // Switched off, as no sprite has been given to it here.
    button._illustrationHolder->SetEnabled(false);
    Fade(view, {.anchor = BottomEdge,
                .at = {0, 4},
                .size = {-Gap, 44},
                .from = Night.WithAlpha(0),
                .to = Night.WithAlpha(0.8f)});
    if (site.testTitle) Icon(view, {.size = Vec2(56), .icon = "wrench", .color = Cyan});
    // The lock's object serves as the whole closed layer. The stamp below is its child, so both
    // appear and vanish together.
    button._layerClose =
        Icon(view, {.name = "Closed", .size = Vec2(44), .icon = "lock", .color = Muted.WithAlpha(0.6f)}).Owner();
    // Test missions get their title from the table; for the others the key is left blank here, and
    // the label is reached through `_tf1`.
    button._tf1 = Text(card, {.name = "Title",
                              .anchor = BottomEdge,
                              .at = {0, 3},
                              .size = {-Padding, CaptionHeight - 4},
                              .textKey = site.testTitle ? site.testTitle : "",
                              .fontSize = 19});
    // Placed from the lock's middle, yet it lands on the caption line: the window's middle is 52
    // below the card's top, and 63 further down is 115 of 136.
    Text(*button._layerClose, {.name = "Stamp",
                               .anchor = Centre,
                               .at = {0, -63},
                               .size = {CardSize.x - Padding, 24},
                               .textKey = "ui_classified",
                               .style = Tag,
                               .fontSize = 13,
                               .color = Muted.WithAlpha(0.7f)});

    button._layerSelected = SelectionMark(card);
    // Both colours are transparent, so just the amber outline shows. The positive size makes the
    // halo larger than the card by half a Padding on each side.
    Plate& halo =
        Fade(*button._layerSelected, {.name = "Pulse", .size = Vec2(Padding), .from = Transparent, .to = Transparent});
    halo._corners = {17, 0, 17, 0};
    halo._lineColor = Amber;
    halo._lineWidth = 3;
    button._layerSelectedImg = halo;
    // Comes last, after `_isEditor` has been set.
    AddCardMarks(card, button);
}

void AddTurn(Object& chart, const Turn& turn, KQ::BasecampMissionsManager& map) {
    engine::Button& control =
        Button(chart, {.name = turn.chapter, .anchor = OnChart, .at = turn.at, .icon = "dossier"});
    Object& marker = control.Owner();
    // Half of TouchSize as the radius makes a plate of that size a full circle.
    marker.Get<Plate>()->_corners = Vec4(TouchSize / 2);
    marker.Get<Plate>()->_round = true;
    Icon(marker, {.name = "Ticks", .size = Vec2(96), .icon = "pad-ticks", .color = Cyan});
    auto& chapter = marker.Add<KQ::BasecampMissionChapter>();
    // Copied at this moment, so the map must have its sound manager before any marker is added.
    chapter._soundManager = map._soundManager;
    chapter._basecampMissionsManager = map;
    chapter._chapterId = turn.chapter;
    chapter._missionIdTrigger = turn.trigger;
    chapter._autoTrigger = true;
    // The pivot is at the label's top edge, so the title hangs below the marker and longer text
    // grows downwards.
    chapter._tf = Text(marker, {.name = "Title",
                                .anchor = Bottom.WithPivot(0.5f, 1),
                                .at = {0, -Padding},
                                .size = {168, 44},
                                .style = Tag,
                                .verticalAlign = VerticalAlign::Top,
                                .shadow = true});
    // Goes to the chapter and not to the map, unlike the actions that close the brief.
    control._onClick.Add([chapter = Ref(chapter)] { chapter->OpenPopupMissionBrief(true); });
}

// Wraps the shared brief in a backdrop of its own and gives it two ways to close, a cross on
// Escape and an OK button on Enter. Both run the same action, which goes through the map.
void AddBriefPopup(Object& popups, KQ::BasecampMissionsManager& map) {
    Object& backdrop = Backdrop(popups, "BriefPopup").SetActive(false);
    KQ::MissionBriefPanel& brief = AddBrief(backdrop, {"Brief", Centre, {0, 40}, {640, 544}});
    // Has to come before the next line. AddBrief has set this field to an object of its own, which
    // is made active for good here; then the field is pointed at the backdrop, so that showing or
    // hiding the popup takes the backdrop and the brief together.
    brief._popupMissionBrief->SetActive(true);
    brief._popupMissionBrief = backdrop;
    map._missionBriefPanel = brief;
    const Action close = [map = Ref(map)] { map->OpenPopupMissionBrief(false); };
    Button(brief.Owner(),
           {.name = "Close", .anchor = TopRight, .look = ButtonLook::Bare, .icon = "close", .key = Key::Escape}, close)
        ._icon->_color = Muted;
    // Stands below the brief, whose middle is at 40 and whose height is 544: its lower edge is at
    // 40 - 272 = -232, and the button is placed at -280.
    Button(backdrop,
           {.name = "CloseBrief", .at = {0, -280}, .look = ButtonLook::Main, .textKey = "ui_ok", .key = Key::Enter},
           close);
}

/// The agent's grade and the best scores, over the map's top right corner.
void AddRecords(Object& page, KQ::Basecamp& camp, Object& popups) {
    Object& row = Row(
        page, {.name = "Records", .anchor = TopRight, .at = {-Padding, -TopBarHeight - Gap}, .size = {0, TouchSize}});
    // The badge opens the tooltip that is built further down; the camp's own methods open and
    // close it, so no state is kept here.
    Object& badge = Button(row, {.name = "Ranking", .size = {20 * Gap, TouchSize}},
                           Call(camp, &KQ::Basecamp::OpenAgentRankingTooltip))
                        .Owner();
    Text(badge, {.anchor = LeftEdge,
                 .at = {12, 0},
                 .size = {84, -Gap},
                 .textKey = "ui_agentRanking",
                 .style = Tag,
                 .fontSize = 14,
                 .align = Align::Left});
    camp._agentRankingButton = badge;
    camp._agentRankingTF = Text(badge, {.name = "Grade",
                                        .anchor = RightEdge,
                                        .at = {-Gap, 0},
                                        .size = {56, 0},
                                        .style = Figure,
                                        .fontSize = 34,
                                        .shadow = true});
    // The leaderboard component is added to the camp's object, not to this row, so it does not
    // depend on the page being shown.
    Button(row, {.name = "Leaderboard", .icon = "podium"},
           Call(camp.Owner().Add<KQ::Leaderboards>(), &KQ::Leaderboards::ShowLeaderboard));

    const PopupParts tooltip = Popup(popups,
                                     {.name = "AgentRanking",
                                      .size = {560, 264},
                                      .icon = "shield",
                                      .titleKey = "ui_agentRanking",
                                      .hasFooter = false},
                                     Call(camp, &KQ::Basecamp::CloseAgentRankingTooltip));
    camp._agentTooltipPanel = tooltip.root;
    camp._agentTooltipTf = Text(tooltip.body, {.align = Align::Left});
}

}  // namespace

// Expects the camp to have its level A holder and its sound manager already, as the first is
// dereferenced and the second copied right away.
void AddMissionMap(KQ::Basecamp& camp, Object& popups) {
    Object& page = *camp._mainMenuLevelAHolder;
    auto& map = camp.Owner().Add<KQ::BasecampMissionsManager>();
    camp._basecampMissionsManager = map;
    map._basecamp = camp;
    map._soundManager = camp._soundManager;

    // Used for both the sea and the scroll area, so the flat background fills exactly the part of
    // the page in which the chart moves.
    const GroupOptions view{"Map", BottomEdge, {0, PlayPanelHeight}, {0, ChartSize.y}};
    Fade(page, {"Sea", view.anchor, view.at, view.size, Night, Night});
    Object& chart = ScrollArea(page, view, ChartSize.x);
    // ScrollArea returns the content that moves; the scroll view itself sits on its parent.
    map._map = chart.Parent()->Get<ScrollView>();
    AddChart(chart);
    // Routes first, then markers, then cards: the order in which they become children of the
    // chart, with the cards after the dashes that end at their middles.
    for (const Site& site : Sites) {
        // The check also protects PlaceOf, because a string_view must not be made from a null
        // pointer.
        if (site.from) AddRoute(chart, site);
    }
    for (const Turn& turn : Turns) AddTurn(chart, turn, map);
    for (const Site& site : Sites) AddCard(chart, site, map);

    // Added to the page and not to the chart, so the records and the play panel stay in place
    // while the map scrolls.
    AddRecords(page, camp, popups);
    AddPlayPanel(page, camp);
    AddBriefPopup(popups, map);
}

}  // namespace content::basecamp
