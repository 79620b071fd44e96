/*
 * Lays out the board whose buttons run the track tools and start rides on their work. It reads the
 * tools' references from the workshop when the board is built, so the tools must be added first.
 * Ride buttons move the one shared test point and then ask the display for a respawn there, while
 * the track button also brings the finish to the new track.
 */
#include "content/levels/workshop/WorkshopParts.h"
#include "content/screens/kit/Kit.h"
#include "engine/geometry/TrackSurfaces.h"
#include "engine/scene/Find.h"
#include "game/run/UiManager.h"
#include "game/tracktools/MapEditor.h"
#include "game/tracktools/MapEditorBlockBuilder.h"
#include "game/tracktools/MapEditorV2.h"
#include "game/tracktools/MapWaveTerrainCreator.h"

namespace content {
using namespace engine;
using namespace KQ;
using namespace KQ_MAPEDITOR;

namespace {

constexpr Vec2 ButtonSize{196, theme::TouchSize};
// Eighteen buttons in columns of six fill the three columns that the board's width allows; a
// nineteenth would start a fourth, past its edge.
constexpr int Rows = 6;

/// Puts the bike at `place` through the display's respawn at the test point.
void RideFrom(const Workshop& workshop, Vec3 place) {
    // The move comes first, because the respawn uses the test point. The "Test point" button
    // respawns without moving it.
    workshop.testPoint->SetPosition(place);
    workshop.rig.display->ReplayRaceFromMapEditor();
}

/// After a new track the finish stands on its closing straight.
void PlaceFinish(const Workshop& workshop) {
    const Vec3 end = workshop.editor->CurrentAttachPoint();
    // An x of -1 is taken to mean that there is no track, and the finish stays put. An end at x =
    // 900 puts it at 890.
    if (end.x != -1) workshop.rig.finish->SetPosition({end.x - 10, end.y, 0});
}

}  // namespace

void AddBoard(const Workshop& workshop) {
    Object& screen = Screen("MapEditorBoard", theme::HudOrder + 1);
    Object& board = Group(screen, {.name = "Board", .anchor = TopLeft, .at = {16, -132}, .size = {3 * 204, Rows * 72}});
    workshop.editor->_mapEditorBoard = board;
    // The buttons outlive this call, so they capture this copy and not the caller's workshop.
    const Workshop tools = workshop;

    int count = 0;
    const auto add = [&](const char* name, Action action) {
        // Columns fill downwards: the eighth button has count 7, so column 1 and row 1, at {204,
        // -72}.
        const int column = count / Rows, row = count % Rows;
        Button(board,
               {.name = name, .anchor = TopLeft, .at = {column * 204.f, -row * 72.f}, .size = ButtonSize, .text = name},
               std::move(action));
        ++count;
    };
    const Ref<MapEditor> editor = workshop.editor;
    const Ref<MapEditorBlockBuilder> blocks = workshop.blocks;
    const Ref<MapEditorV2> spline = workshop.spline;
    const Ref<MapWaveTerrainCreator> terrain = workshop.terrain;
    const Ref<Object> root = workshop.root;

    add("Track", [editor, tools] {
        editor->GenerateRandomMap();
        PlaceFinish(tools);
    });
    add("Check weights", [editor] { editor->CheckNewBalanceProbabilities(); });
    add("Check any weights", [root] { root->Get<CheckProbabilities>()->CheckNewBalanceProbabilities(); });
    add("Blocks", [blocks] { blocks->BuildMap(); });
    add("Clear blocks", [blocks] { blocks->ClearMap(); });
    add("Free slots", [] {
        for (const Ref<MapEditorV2_slot>& slot : FindAllOfType<MapEditorV2_slot>()) slot->ResetGame();
    });
    add("Refill slots", [blocks] {
        for (const Ref<MapEditorV2_slot>& slot : FindAllOfType<MapEditorV2_slot>())
            slot->UpdateFillRate(blocks->GetFillRatePass2(), blocks->GetFillRatePass3());
    });
    add("Fill slots", [] {
        for (const Ref<MapEditorV2_slot>& slot : FindAllOfType<MapEditorV2_slot>()) slot->GeneratePass();
    });
    add("Spline", [spline] { spline->GenerateRandomMap(); });
    add("Extend spline", [spline] { spline->BuildNewMap(); });
    add("Terrain profile", [terrain] { terrain->UpdateCOnfiguration(); });
    add("Terrain", [terrain] { terrain->GenerateTerrain(); });
    add("Fix floors", [root] { root->Get<MapBuildElementFixer>()->FixeElements(); });
    add("Test point", [tools] { tools.rig.display->ReplayRaceFromMapEditor(); });
    // The start is worked out at each press, so it follows whatever the tool has built by then.
    add("Ride track", [tools] { RideFrom(tools, TrackBeginning(tools)); });
    add("Ride blocks", [tools] { RideFrom(tools, BlocksBeginning(tools)); });
    add("Ride spline", [tools] { RideFrom(tools, SplineBeginning(tools)); });
    add("Ride terrain", [tools] { RideFrom(tools, TerrainBeginning(tools)); });

    // Hangs from the screen and not from the board, so that hiding the board leaves the toggle in
    // reach.
    Button(screen,
           {.name = "Board toggle",
            .anchor = TopRight,
            .at = {-16, -104},
            .size = {160, theme::TouchSize},
            .text = "Board"},
           [editor] { editor->OpenCloseMapEditorBoard(); });
}

}  // namespace content
