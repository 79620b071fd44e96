#include "content/screens/basecamp/BaseCampScene.h"

#include "content/hangar/Hangar.h"
#include "content/screens/basecamp/ItemScreens.h"
#include "content/screens/kit/Kit.h"
#include "content/sounds/Sounds.h"
#include "engine/scene/Scenes.h"
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/core/Startup.h"
#include "game/run/SoundManager.h"

namespace content {
using namespace engine;

namespace {

void BuildBaseCamp() {
    KQ::EnsureGameStarted();
    // First, so that it starts before the item screens, which list by the progression that it reloads.
    auto& camp = Object::Create("Basecamp").Add<KQ::Basecamp>();
    camp._soundManager = AddSoundManager(Music::Basecamp);
    const Hangar hangar = AddHangar();
    camp._basecampCameraManager = hangar.cameras;

    Object& screen = Screen("BasecampScreen");
    camp._mainMenuLevelAHolder = Group(screen, {.name = "LevelA"});
    camp._mainMenuLevelBHolder = Group(screen, {.name = "LevelB"}).SetActive(false);
    camp._mainMenuLevelCHolder = Group(screen, {.name = "LevelC"}).SetActive(false);
    AddItemScreens(camp, hangar, Screen("BasecampPopups", theme::PopupOrder));
}

}  // namespace

void RegisterBaseCamp() {
    RegisterItemScreens();
    Scenes().Register("BaseCamp", BuildBaseCamp);
}

}  // namespace content
