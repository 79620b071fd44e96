/*
 * Assembles the base camp scene around one KQ::Basecamp component. The builder makes the camp,
 * then the hangar and the two screens, and hands them to the functions that add the map, the item
 * screens and the popups. Those functions connect their parts through the camp's fields, so a
 * field has to be filled before a later step reads it.
 */
#include "content/screens/basecamp/BaseCampScene.h"

#include "content/hangar/Hangar.h"
#include "content/screens/StartScreens.h"
#include "content/screens/basecamp/Chart.h"
#include "content/screens/basecamp/Shell.h"
#include "content/screens/common/MessagePopups.h"
#include "content/screens/common/SettingsPopup.h"
#include "content/sounds/Sounds.h"
#include "engine/scene/Scenes.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/core/NavigationInterface.h"
#include "game/core/Settings.h"
#include "game/core/Startup.h"
#include "game/run/SoundManager.h"
#include "game/services/PopupMessage.h"
#include "game/services/RateGame.h"

namespace content {
using namespace engine;
using namespace basecamp;

namespace {

void BuildBaseCamp() {
    KQ::EnsureGameStarted();
    // First, so that it starts before the item screens, which list by the progression that it reloads.
    auto& camp = Object::Create("Basecamp").Add<KQ::Basecamp>();
    camp._navigationInterface = camp.Owner().Add<KQ::NavigationInterface>();
    camp._soundManager = AddSoundManager(Music::Basecamp);
    const Hangar hangar = AddHangar();
    camp._basecampCameraManager = hangar.cameras;

    // From back to front.
    Object& screen = Screen("BasecampScreen");
    Object& popups = Screen("BasecampPopups", theme::PopupOrder);
    AddTopBar(screen, camp);
    // The three holders must exist before the steps below: the garage, for one, builds its item
    // screen inside LevelC.
    camp._mainMenuLevelAHolder = Group(screen, {.name = "LevelA"}).SetActive(false);
    camp._mainMenuLevelBHolder = Group(screen, {.name = "LevelB"}).SetActive(false);
    camp._mainMenuLevelCHolder = Group(screen, {.name = "LevelC"}).SetActive(false);
    AddMissionMap(camp, popups);
    AddItemScreens(camp, hangar, popups);
    AddPageTitles(camp);
    AddTutorial(screen, camp);

    AddShop(popups, camp);
    camp._popupBuyMessage = AddBuyMessage(popups);
    // Reads the sound manager through the camp, so it has to come after AddSoundManager.
    camp._settingPanel = AddSettings(popups, *camp._soundManager).Owner();
    camp._rateGame = AddRateGame(popups);
    AddMessagePanel(popups);
    AddAlertBanner(popups, camp);
    camp._loadingScreen = LoadingOverlay();
}

}  // namespace

void RegisterBaseCamp() {
    // The templates and chart tiles are registered along with the scene, so they are known by the
    // time it is built.
    RegisterItemScreens();
    RegisterChart();
    RegisterShopTile();
    Scenes().Register("BaseCamp", BuildBaseCamp);
}

}  // namespace content
