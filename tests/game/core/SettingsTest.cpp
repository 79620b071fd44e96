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
    Session().SetRecordedFpsSetting(2);
    Screen::SetRefreshRate(30);
    Scenes().LoadNow("BaseCamp");

    playtest::Player player([this] { Tick(); });
    player.Tap("Language");
    player.Tap("Spanish");
    player.Wait(3);
    EXPECT_EQ(Lang::Instance().GetCurrentLang(), "sp");
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(player.Sees("Calidad"));
    EXPECT_EQ(Screen::TargetFrameRate(), 30);
}

}  // namespace
}  // namespace KQ
