/*
 * Gathers the registration functions of the content families into one call, so that the game's
 * start needs to know none of them by name.
 */
#include "content/Register.h"

#include "content/levels/LevelBuilder.h"
#include "content/levels/workshop/Workshop.h"
#include "content/models/figure/Figure.h"
#include "content/pictures/Pictures.h"
#include "content/screens/StartScreens.h"
#include "content/screens/basecamp/BaseCampScene.h"
#include "content/screens/common/ServiceScreens.h"
#include "content/screens/mission/MissionDisplay.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "content/templates/Pickups.h"
#include "content/templates/Riders.h"
#include "content/templates/Stations.h"
#include "content/templates/Vehicles.h"
#include "content/templates/combat/EnemyParts.h"

namespace content {

// The Game constructor calls this last, and the first scene is loaded only after that, so a scene
// can count on every family listed here. A new family needs its own line, or its content stays
// unknown to the world.
void RegisterAll() {
    // One line for each family.
    RegisterSounds();
    RegisterStartScreens();
    RegisterBaseCamp();
    RegisterMissionDisplay();
    RegisterVideoReel();
    RegisterLeaderboardScreen();
    RegisterFigureMaterials();
    RegisterRiders();
    RegisterVehicles();
    RegisterEffects();
    RegisterCombat();
    RegisterPickups();
    RegisterRadarTag();
    RegisterLevels();
    RegisterMapEditor();
    RegisterWaterTest();
    RegisterShopPictures();
    RegisterLessonPictures();
    RegisterStoryPictures();
}

}  // namespace content
