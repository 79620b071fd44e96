/*
 * Tests how fingers, keys and the wheel reach buttons, scroll views and the scene. A test feeds
 * Input, then calls Events, which runs a frame and returns the log of presses (+), releases (-)
 * and clicks (!). Keys and fingers share one set of pointer ids, so PointerUp also lets go of a
 * key.
 */
#include "CanvasFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {
namespace {

using InputTest = test::CanvasFixture;

TEST_F(InputTest, TwoFingersHoldTwoButtonsAndOnlyTheOneLiftedOnItsButtonClicks) {
    AddButton(screen, "a", {0, 0});
    AddButton(screen, "b", {200, 0});
    Input::PointerDown(1, {50, 50});
    Input::PointerDown(2, {250, 50});
    EXPECT_EQ(Events(), "+a+b");
    // Leaves b, which ends at x = 300, without lifting. That alone releases nothing: b's release
    // comes with PointerUp, and without a click.
    Input::PointerMove(2, {600, 50});
    Input::PointerUp(1);
    EXPECT_EQ(Events(), "-a!a");
    Input::PointerUp(2);
    EXPECT_EQ(Events(), "-b");
}

TEST_F(InputTest, AButtonIsHeldUntilItsLastPointerLetsGo) {
    AddButton(screen, "a", {0, 0}, Key::Up);
    Input::KeyDown(1, Key::Up);
    Input::PointerDown(2, {50, 50});
    Input::PointerUp(1);
    // Two holders make one press, and lifting the first makes no release.
    EXPECT_EQ(Events(), "+a");
    Input::PointerUp(2);
    EXPECT_EQ(Events(), "-a!a");
}

TEST_F(InputTest, AHeldButtonIsReleasedOnceAndNeverClickedWhenItIsTakenAway) {
    const std::function<void(Button&)> ways[] = {
        [](Button& button) { button.Owner().Parent()->SetActive(false); },
        [](Button& button) { button.Owner().Destroy(); },
        [](Button& button) { button._interactable = false; },
        [](Button&) { Input::ReleaseAll(); },
    };
    for (const auto& takeAway : ways) {
        Button& button = AddButton(screen.CreateChild("Holder"), "a", {0, 0});
        Input::PointerDown(1, {50, 50});
        EXPECT_EQ(Events(), "+a");
        // The button may be destroyed by this, so from here on only the log is looked at.
        takeAway(button);
        EXPECT_EQ(Events(), "-a");
        // The finger is still down in the real world and lifts late. It no longer holds a button,
        // so nothing may be logged a second time.
        Input::PointerUp(1);
        EXPECT_EQ(Events(), "");
    }
}

TEST_F(InputTest, AKeyPressesTheTopmostButtonThatAFingerCouldReach) {
    AddButton(screen, "low", {0, 0}, Key::Escape);
    AddButton(screen, "high", {200, 0}, Key::Escape);
    // Last, and so the topmost, but wholly off the screen, where no finger could press it.
    AddButton(screen, "outside", {-500, 0}, Key::Escape);
    const auto press = [this] {
        Input::KeyDown(1, Key::Escape);
        Input::PointerUp(1);
        return Events();
    };
    EXPECT_EQ(press(), "+high-high!high");
    // Spans x from 150 to 350, which hides high (200 to 300) and leaves low (0 to 100) free.
    Place(screen, "Cover", {150, 0}, Vec2(200)).Add<Image>()._blocksPointers = true;
    EXPECT_EQ(press(), "+low-low!low");
    screen.CreateChild("Backdrop").Add<Image>()._blocksPointers = true;
    EXPECT_EQ(press(), "");
}

TEST_F(InputTest, AKeyThatIsAlreadyDownTakesHoldButtonsButClicksNothing) {
    Input::KeyDown(1, Key::Up);
    Input::KeyDown(2, Key::Enter);
    // The keys go down in a frame without buttons, so the ones added below find them already held.
    Tick();
    AddButton(screen, "throttle", {0, 0}, Key::Up);
    Button& ok = AddButton(screen, "ok", {200, 0}, Key::Enter);
    // Without a release listener, ok is a button that merely clicks. Its press listener stays, so
    // the log also shows that it was never pressed.
    ok._onRelease.Clear();
    Input::PointerUp(2);
    EXPECT_EQ(Events(), "+throttle");
}

TEST_F(InputTest, OnlyWhatMissesEveryWidgetReachesTheScene) {
    AddButton(screen, "a", {0, 0});
    Input::PointerDown(1, {50, 50});
    Input::PointerDown(2, {500, 500});
    Input::PointerMove(2, {510, 495});
    Input::TurnWheel({50, 50}, 1);
    Input::TurnWheel({500, 500}, 2);
    Tick();
    // The finger on the button is not listed, and the wheel turned over the button is missing from
    // the sum below.
    ASSERT_EQ(Input::Touches().size(), 1u);
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(10, -5));
    EXPECT_EQ(Input::Wheel(), 2);
    Tick();
    // The finger is still down and listed, but movement and wheel count for one frame.
    EXPECT_EQ(Input::Touches()[0].delta, Vec2(0));
    EXPECT_EQ(Input::Wheel(), 0);
}

TEST_F(InputTest, ADragScrollsInPlaceOfClickingThenGlidesAndStopsAtTheEnd) {
    ScrollView& view = Place(screen, "View", {0, 0}, {300, 100}).Add<ScrollView>();
    Object& content = Place(view.Owner(), "Content", {0, 0}, {0, 100});
    content.Add<Layout>()._fitsContent = true;
    view._content = content;
    // Six buttons of 100 make content 600 wide in a view of 300, so d begins just where the view
    // ends.
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) AddButton(content, name, {0, 0});

    Input::PointerDown(1, {350, 50});
    Input::PointerUp(1);
    EXPECT_EQ(Events(), "") << "d is clipped away";

    Input::PointerDown(1, {250, 50});
    for (int frame = 1; frame <= 4; ++frame) {
        // Drags 120 units to the left in four steps. On the way the view takes the finger over
        // from c, which is released without a click.
        Input::PointerMove(1, {250 - 30 * frame, 50});
        Tick();
    }
    Input::PointerUp(1);
    EXPECT_EQ(Events(), "+c-c");
    // Already past the 120 that was dragged, because the content glides on after the finger lifts.
    EXPECT_LT(content.LocalPosition().x, -120);
    RunFor(3);
    // The end of the content meets the end of the view at 300 - 600 = -300.
    EXPECT_NEAR(content.LocalPosition().x, -300, 0.01f);
}

}  // namespace
}  // namespace engine
