/*
 * Opens the settings popup in a small stand-alone BaseCamp scene and checks how stored settings
 * and taps act on language, frame rate and upscaler. Each test registers the scene's builder
 * first, since LoadNow looks it up by name. A simulated player then reads and taps the screen,
 * with the fixture's Tick driving the frames.
 */
#include "content/screens/common/SettingsPopup.h"
#include "content/screens/kit/Kit.h"
#include "content/sounds/Sounds.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/core/Settings.h"
#include "playtest/Player.h"
#include "support/GameTest.h"

namespace KQ {
namespace {

using namespace engine;

using SettingsTest = test::GameTest;

TEST_F(SettingsTest, OnlyThePlayersChoiceOfALanguageReloadsTheBasecampAndTheScreenLimitsTheFrameRate) {
    content::RegisterSounds();
    int loads = 0;
    Scenes().Register("BaseCamp", [&loads] {
        ++loads;
        content::AddSettings(content::Screen("Menus"), content::AddSoundManager(content::Music::Basecamp))
            .Owner()
            .SetActive(true);
    });
    // Setting 2 is recorded before the scene loads, and a 30 Hz screen must still hold the target
    // rate at 30.
    Session().SetRecordedFpsSetting(2);
    Screen::SetRefreshRate(30);
    Scenes().LoadNow("BaseCamp");

    playtest::Player player([this] { Tick(); });
    player.Tap("Language");
    player.Tap("Spanish");
    player.Wait(3);
    EXPECT_EQ(Lang::Instance().GetCurrentLang(), "sp");
    // One load comes from LoadNow and one from choosing Spanish; showing the stored language at
    // start-up must not cause another.
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(player.Sees("Calidad"));
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

TEST_F(SettingsTest, TheStoredQualityRankNamesItselfAndSetsTheUpscaler) {
    const struct {
        int rank;
        UpscalerMode upscaler;
    } cases[]{{0, UpscalerMode::UltraPerformance},
              {1, UpscalerMode::UltraPerformance},
              {2, UpscalerMode::Performance},
              {3, UpscalerMode::Performance},
              {4, UpscalerMode::Native}};
    content::RegisterSounds();
    Scenes().Register("BaseCamp", [] {
        content::AddSettings(content::Screen("Menus"), content::AddSoundManager(content::Music::Basecamp))
            .Owner()
            .SetActive(true);
    });
    playtest::Player player([this] { Tick(); });
    for (const auto& each : cases) {
        Session().SetRecordedQualitySetting(each.rank);
        // Starting from Native makes ranks 0 to 3 prove that opening the popup really changes the
        // upscaler.
        Screen::SetUpscaler(UpscalerMode::Native);
        Scenes().LoadNow("BaseCamp");
        Tick();
        EXPECT_TRUE(player.Sees(Tr("quality" + std::to_string(each.rank)))) << each.rank;
        EXPECT_EQ(Screen::Upscaler(), each.upscaler) << each.rank;
        // Displaying a rank must not write a different one back.
        EXPECT_EQ(Session().GetRecordedQualitySetting(), each.rank);
    }
}

}  // namespace
}  // namespace KQ
