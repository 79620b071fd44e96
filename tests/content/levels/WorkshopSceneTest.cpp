/*
 * Opens the editor mission and works its board as a player would. The test checks that the tools
 * are offered, lay track and blocks, and put the bike on them, and that the board can be hidden
 * and brought back.
 */
#include "app/FirstScene.h"
#include "engine/scene/Find.h"
#include "game/run/FinishLines.h"
#include "game/tracktools/MapEditor.h"
#include "game/tracktools/MapEditorBlockBuilder.h"
#include "playtest/rider/Rider.h"
#include "support/MissionTest.h"

namespace {
using namespace engine;

class WorkshopScene : public test::MissionTest {
protected:
    // Does not call the base's SetUp, so the mission begun here is the editor. The run is made
    // after that.
    void SetUp() override {
        app::StartMission("editor");
        run.emplace(session);
        run->Start();
    }
};

TEST_F(WorkshopScene, TheBoardRunsTheToolsAndPutsTheBikeAtTheirWork) {
    const Ref<MapEditor> editor = FindOfType<MapEditor>();
    // Stops the test here if there is no editor, since the lines below dereference it.
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->_elements.size(), 311u);
    EXPECT_EQ(editor->_mapEditorHolder->ChildCount(), 0u) << "nothing is laid before a press";
    for (const char* button : {"Track", "Check weights", "Check any weights", "Blocks", "Clear blocks", "Free slots",
                               "Refill slots", "Fill slots", "Spline", "Extend spline", "Terrain profile", "Terrain",
                               "Fix floors", "Test point", "Ride track", "Ride blocks", "Ride spline", "Ride terrain"})
        EXPECT_TRUE(playtest::Player::CanPress(button)) << button;

    player.Tap("Track");
    player.Wait(0.1f);
    const Vec3 end = editor->CurrentAttachPoint();
    EXPECT_GT(editor->_mapEditorHolder->ChildCount(), 5u);
    // The finish stands 10 before the end: with the end at x = 120 it belongs at 110.
    EXPECT_NEAR(FindOfType<KQ::FinalLine>()->Owner().Position().x, end.x - 10, 0.01f) << "the finish is on the track";

    player.Tap("Blocks");
    player.Wait(1.2f);
    EXPECT_FALSE(FindOfType<KQ_MAPEDITOR::MapEditorBlockBuilder>()->_terrainHolder->ChildCount() == 0);
    player.Tap("Ride blocks");
    // There may be no bike at first, and its position is read below without a further check.
    player.WaitUntil([] { return playtest::LookAtBike().has_value(); }, 5);
    player.Wait(0.5f);
    const Vec3 bike = playtest::LookAtBike()->position;
    EXPECT_NEAR(bike.z, 0, 0.1f);
    EXPECT_NEAR(bike.y, 0, 0.5f) << "on the first block";

    // The first tap must put the tools out of reach, and the second bring them back.
    player.Tap("Board toggle");
    EXPECT_FALSE(playtest::Player::CanPress("Track"));
    player.Tap("Board toggle");
    EXPECT_TRUE(playtest::Player::CanPress("Track"));
}

}  // namespace
