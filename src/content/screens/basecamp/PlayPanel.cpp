/*
 * Builds the strip at the bottom of a page that sums up the selected mission: number, objectives,
 * facts and actions in one row. Labels, counters and icons that change with the mission are stored
 * in the missions manager for it to update. Control comes back through two buttons, one calling
 * that manager and one the basecamp, so the manager has to be set in `camp` beforehand.
 */
#include "content/screens/basecamp/Shell.h"
#include "game/basecamp/BasecampMissionsManager.h"

namespace content::basecamp {

using namespace engine;
using namespace theme;

namespace {

constexpr float BadgeSide = 13 * Gap;
constexpr float FactsWidth = 25 * Gap;
constexpr float ActionsWidth = 32 * Gap;

void AddNumber(Object& row, KQ::BasecampMissionsManager& map) {
    Object& badge = Panel(row, {.name = "Badge", .size = Vec2(BadgeSide), .look = PanelLook::Card});
    Text(
        badge,
        {.anchor = TopEdge, .at = {0, -Gap}, .size = {-Gap, 20}, .textKey = "ui_mission", .style = Tag, .color = Cyan});
    // Drawn large, since it rests scaled down.
    constexpr float Enlarged = 1 / KQ::BasecampMissionsManager::PlayButtonDetailScale;
    // Size and font grow by the inverse of the resting scale, so both cancel out at rest: with a
    // scale of 0.5 the font would be 104 and look like 52.
    map._playButtonMissionNumberTf = Text(badge, {.name = "Number",
                                                  .anchor = Centre,
                                                  .at = {0, -11},
                                                  .size = Vec2(BadgeSide - Gap, 68) * Enlarged,
                                                  .style = Figure,
                                                  .fontSize = 52 * Enlarged,
                                                  .color = Amber});
    map._playButtonMissionNumberTf->_wraps = false;
    map._playButtonMissionNumberTf->_smallestScale = 0.4f;
    map._playButtonDetail = map._playButtonMissionNumberTf->Owner();
}

void AddObjectives(Object& row, KQ::BasecampMissionsManager& map) {
    constexpr float TitleHeight = 5 * Gap;
    Object& block = Group(row, {.name = "Objectives"});
    map._playButtonTitle = Text(block, {.name = "Title",
                                        .anchor = TopEdge,
                                        .size = {0, TitleHeight},
                                        .style = Title,
                                        .fontSize = 28,
                                        .align = Align::Left});
    // Losing TitleHeight and moving down by half of it puts the top edge right under the title and
    // leaves the bottom edge in place.
    map._playButtonObjectives = Text(block, {.at = {0, -TitleHeight / 2},
                                             .size = {0, -TitleHeight},
                                             .fontSize = 21,
                                             .align = Align::Left,
                                             .color = Rgb(0xc4d8ea)});
}

void AddFacts(Object& row, KQ::BasecampMissionsManager& map) {
    // Two counters of 12 Gap leave one Gap between them in the column's 25.
    constexpr Vec2 CounterSize{(FactsWidth - Gap) / 2, 5 * Gap};
    Object& facts = Group(row, {.name = "Facts", .anchor = LeftEdge, .size = {FactsWidth, 0}});
    map._playButtonKeys = Counter(facts, {.name = "Keys", .anchor = TopLeft, .size = CounterSize, .icon = "key"});
    map._playButtonGems = Counter(facts, {.name = "Gems", .anchor = TopRight, .size = CounterSize, .icon = "gem"});
    Object& advice =
        Panel(facts, {.name = "Recommended", .anchor = BottomEdge, .size = {0, 9 * Gap}, .look = PanelLook::Well});
    Object& bike =
        Icon(advice, {.anchor = Left, .at = {12, 0}, .size = Vec2(48), .icon = "bike", .color = Muted}).Owner();
    // Hangs on the bike icon, so it moves with it, and sticks out 5 past its lower right corner
    // (16 + 13 against 24).
    map._recommendedBikeCheck =
        Icon(bike, {.name = "Check", .at = {16, -16}, .size = Vec2(26), .icon = "check", .color = Green}).Owner();
    // The text starts 72 from the left (80 / 2 + 32), clear of the icon that ends at 60, and stops
    // 8 before the right edge.
    map._recommandedBikeTf = Text(advice, {.at = {32, 0}, .size = {-80, -Gap}, .fontSize = 22, .align = Align::Left});
}

void AddActions(Object& row, KQ::Basecamp& camp) {
    constexpr float Height = 11 * Gap;
    Object& actions = Group(row, {.name = "Actions", .anchor = Centre, .size = {ActionsWidth, Height}});
    // The manager is captured as it is now; one assigned to `camp` later would not be used.
    Button(actions, {.name = "Brief", .anchor = Left, .size = {TouchSize, Height}, .icon = "dossier"},
           [map = camp._basecampMissionsManager] { map->OpenPopupMissionBrief(true); })
        ._icon->Owner()
        .SetLocalScale(Vec3(0.75f));
    // Takes what the brief button and one Gap leave of ActionsWidth.
    Button(actions,
           {.name = "Play",
            .anchor = Right,
            .size = {ActionsWidth - TouchSize - Gap, Height},
            .look = ButtonLook::Main,
            .textKey = "enter",
            .key = Key::Enter},
           Call(camp, &KQ::Basecamp::PressBikeUpgradesScreen));
}

}  // namespace

void AddPlayPanel(Object& page, KQ::Basecamp& camp) {
    KQ::BasecampMissionsManager& map = *camp._basecampMissionsManager;
    Plate& plate = Fade(
        page, {.name = "PlayPanel", .anchor = BottomEdge, .size = {0, PlayPanelHeight}, .from = Navy, .to = Night});
    // Stops presses between the controls from reaching what lies behind the strip.
    plate._blocksPointers = true;
    Picture(plate.Owner(), {.name = "Rule", .anchor = TopEdge, .size = {0, 1.5f}, .color = Cyan.WithAlpha(0.45f)});
    Object& row = Row(plate.Owner(), {.spacing = Padding, .padding = {Margin, Padding}});
    AddNumber(row, map);
    AddObjectives(row, map);
    AddFacts(row, map);
    AddActions(row, camp);
}

}  // namespace content::basecamp
