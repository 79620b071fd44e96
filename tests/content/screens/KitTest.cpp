/*
 * Drives a sample screen holding the widgets as a player would, by taps, slides and keys, and
 * checks what the controls report and what can be reached. The screen and the player are fixture
 * members, so every test starts from a fresh pair. The player advances the world through the Tick
 * callback it is given.
 */
#include "content/screens/kit/Pieces.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/text/Lang.h"
#include "playtest/Player.h"
#include "playtest/WidgetSampler.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::IsEmpty;

class KitTest : public test::WorldTest {
protected:
    Object& screen = playtest::WidgetSampler();
    playtest::Player player{[this] { Tick(); }};
};

TEST_F(KitTest, NothingIsClippedOrOutOfReachOnAnyShapeOfScreen) {
    for (const PixelSize size : {PixelSize(1280, 720), PixelSize(1024, 768), PixelSize(2400, 1080)}) {
        Screen::SetSize(size);
        EXPECT_THAT(Inspection::ClippedLabels(), IsEmpty());
        EXPECT_THAT(Inspection::MissingGlyphs(), IsEmpty());
        EXPECT_THAT(Inspection::UnreachableButtons(), IsEmpty());
    }
}

TEST_F(KitTest, ControlsReportWhatThePlayerChoseAndOnlyChanges) {
    std::vector<float> heard;
    const auto hear = [&heard](float value) { heard.push_back(value); };
    screen.GetInChildren<Dropdown>()->_onValueChanged.Add(hear);
    screen.GetInChildren<Slider>()->_onValueChanged.Add(hear);
    screen.GetInChildren<Toggle>()->_onValueChanged.Add(hear);

    player.Tap("Dropdown");
    // The open list covers the slider until an option is chosen.
    EXPECT_FALSE(player.CanPress("Slider"));
    player.Tap("Dropdown/Spanish");
    player.Tap("Dropdown");
    player.Press(Key::Escape);
    player.Slide("Slider", 0.3f);
    player.Slide("Slider", 0.25f);
    player.Slide("Slider", 1);
    player.Tap("Toggle");
    // Spanish gives 2, and the list closed by Escape adds nothing. Slides to 0.3 and 0.25 both
    // land on 1, so only the first is heard; the far end gives 4. The toggle starts on, so its tap
    // gives 0.
    EXPECT_THAT(heard, testing::ElementsAre(2, 1, 4, 0));
}

TEST_F(KitTest, APopupTakesTheKeysAndHidesWhatIsBehindIt) {
    player.Press(Key::Enter);
    EXPECT_FALSE(player.CanPress("settings"));
    // A covered control makes Tap throw instead of letting the press through to it.
    EXPECT_THROW(player.Tap("settings", 0.1f), std::runtime_error);
    player.Press(Key::Enter);
    EXPECT_FALSE(player.CanPress("Popup/Close"));
    EXPECT_TRUE(player.CanPress("settings"));
}

TEST_F(KitTest, ThePlayerScrollsToAButtonAndPressesAgainAHeldOneThatCameBack) {
    int clicks = 0;
    player.Find("backpack")->Owner().Get<Button>()->_onClick.Add([&clicks] { ++clicks; });
    // This must come before the tap: the button has no point to press yet, so the click counted
    // below proves that Tap scrolled to it.
    EXPECT_FALSE(Inspection::PressPoint(*player.Find("backpack")));
    player.Tap("backpack");
    EXPECT_EQ(clicks, 1);

    const Ref<Control> throttle = player.Find("throttle");
    // Hiding the control drops the hold, and Hold then returns false. When it is shown again, a
    // new Hold must succeed, which fails if the player still believes it is holding the old press.
    for (const bool shown : {true, false, true}) {
        throttle->Owner().SetActive(shown);
        EXPECT_EQ(player.Hold("throttle"), shown);
        Tick();
        EXPECT_EQ(throttle->IsHeld(), shown);
    }
}

TEST_F(KitTest, AKeyedCaptionWaitsForTheLanguageAndYieldsToATextSetByTheGame) {
    const Label& keyed = content::Text(screen, {.textKey = "enter"});
    Label& written = content::Text(screen, {.textKey = "enter"});
    // Both labels have the same key, so this direct write is the only thing that can make them
    // differ after the language change.
    written._text = "3";
    KQ::Lang::Instance().ChangeLang("fr");
    Tick();
    EXPECT_EQ(keyed._text, KQ::Tr("enter"));
    EXPECT_EQ(written._text, "3");
}

}  // namespace
}  // namespace engine
