/*
 * Shows the best scores of the missions that have a leaderboard, one row per mission and one
 * column per rank. BuildLeaderboards is registered as a template and makes the popup, a line of
 * rank headings and a scrolling list, which AddBoard fills from the mission catalogue and the
 * player services. Headings and rows place their columns through AddScore, so they line up. The
 * scores are read once, while the screen is built, and closing destroys the whole screen.
 */
#include "content/screens/common/ServiceScreens.h"
#include "content/screens/kit/Kit.h"
#include "engine/scene/Templates.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/text/Story.h"
#include "platform/Services.h"

namespace content {

using namespace engine;
using namespace theme;

namespace {

using Boards = platform::LocalPlayerServices;

constexpr float RowHeight = 7 * Gap;
constexpr float ScoreWidth = 12 * Gap;

/// The columns stand at the right of `row`, best first.
void AddScore(Object& row, size_t rank, const std::string& text, Color color) {
    // Counted from the right edge: the last rank stands one Padding in, and each better rank one
    // ScoreWidth further left. With three ranks, rank 0 would be moved by two widths and rank 2 by
    // none.
    const float x = -Padding - ScoreWidth * static_cast<float>(Boards::ScoresPerBoard - 1 - rank);
    Text(row, {.name = "Score",
               .anchor = RightEdge,
               .at = {x, 0},
               .size = {ScoreWidth, 0},
               .text = text,
               .style = Figure,
               .fontSize = rank == 0 ? 26.f : 20.f,
               .color = color});
}

void AddBoard(Object& list, const KQ::Mission& mission, bool current) {
    Object& row =
        Panel(list, {.name = mission.m_ref, .anchor = Across, .size = {0, RowHeight}, .look = PanelLook::Card});
    // A bonus mission at position 4 reads "4+", which tells it from the plain mission 4.
    Text(row, {.name = "Number",
               .anchor = LeftEdge,
               .size = {RowHeight, 0},
               .text = std::to_string(mission.m_position) + (mission.m_bonus ? "+" : ""),
               .style = Figure,
               .fontSize = 22,
               .color = Cyan});
    Text(row, {.name = "Title",
               .anchor = LeftEdge,
               .at = {RowHeight, 0},
               .size = {260, 0},
               .text = KQ::ReadStory(mission.m_ref).title,
               .fontSize = 22,
               .align = Align::Left});
    const std::vector<int> scores = platform::GetServices().playerServices->BestScores(
        KQ::GameDatas::Instance().GetLeaderBoardFromMissionId(mission.m_ref));
    // Runs over the board's full length and not over the scores, which may be fewer. Missing ranks
    // get a dash, so every row has the same columns, and scores beyond the last rank are left out.
    for (size_t rank = 0; rank < Boards::ScoresPerBoard; ++rank) {
        if (rank < scores.size()) {
            AddScore(row, rank, std::to_string(scores[rank]), rank == 0 ? Gold : Ink);
        } else {
            AddScore(row, rank, "–", Steel);
        }
    }
    // The mark is made inactive, so it has to be switched on for the current mission. It comes
    // last in order to lie over the row's panel.
    SelectionMark(row).SetActive(current);
}

void BuildLeaderboards(Object& screen) {
    constexpr float HeadHeight = 4 * Gap;
    screen.Add<Canvas>(ListOrder);
    // Nothing is kept for a second opening: the listener destroys the screen, and the next one is
    // built afresh with the scores of that moment.
    const PopupParts popup = Popup(screen,
                                   {.name = "Leaderboards",
                                    .size = {900, 620},
                                    .icon = "podium",
                                    .titleKey = "ui_leaderboard",
                                    .hasFooter = false},
                                   [screen = Ref(screen)] { screen->Destroy(); });
    popup.root.SetActive(true);

    Object& head = Group(popup.body, {.name = "Ranks", .anchor = TopEdge, .at = {0, Gap}, .size = {0, HeadHeight}});
    // Ranks count from 0 in the code and from 1 on the screen, so rank 0 is headed "#1".
    for (size_t rank = 0; rank < Boards::ScoresPerBoard; ++rank)
        AddScore(head, rank, "<size=18>#" + std::to_string(rank + 1), Muted);

    // The mission just ridden comes first, then the campaign in its order.
    Object& list = ScrollColumn(
        popup.body, {.at = {0, -HeadHeight / 2}, .size = {2 * Padding, -HeadHeight}, .padding = {Padding, 0}});
    // The list is wider than the body by one Padding on either side, and its own padding takes
    // that back. The rows thus keep the body's width, the same as the headings, and their columns
    // match.
    const KQ::GameDatas& catalogue = KQ::GameDatas::Instance();
    // Two passes over the same map: the first takes only the current mission, the second all the
    // others, so no mission is listed twice. If the current mission has no leaderboard, or there
    // is none, the first pass adds nothing.
    for (const bool current : {true, false}) {
        for (const auto& [id, mission] : catalogue.GetMissionList()) {
            const bool isCurrent = id == KQ::GameSession::Instance().GetActualMissionId();
            if (isCurrent == current && catalogue.HasLeaderBoard(id)) AddBoard(list, mission, current);
        }
    }
}

}  // namespace

// Has to run before anything asks for the template by this name; the screen itself is built only
// then.
void RegisterLeaderboardScreen() {
    RegisterTemplate(Boards::ScreenTemplate, BuildLeaderboards);
}

}  // namespace content
