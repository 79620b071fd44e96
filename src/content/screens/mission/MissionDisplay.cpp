/*
 * Builds a mission's display in two screens, one for the ride and one for the menus, and links it
 * with the scene. Wire first points the three display components at each other and at the scene's
 * objects; the section builders then fill the screens. That order matters, as builders read those
 * links while they build, for example the sound manager for the pause panel.
 */
#include "content/screens/mission/MissionDisplay.h"

#include "content/screens/common/MessagePopups.h"
#include "content/screens/mission/Sections.h"
#include "game/bike/BikeRiderSetup.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/core/NavigationInterface.h"
#include "game/core/Startup.h"
#include "game/ghost/ZorvReplay_manager.h"
#include "game/run/AverageFpsDuringGame.h"
#include "game/run/GameControl.h"
#include "game/run/SoundManager.h"
#include "game/run/TimerRace.h"

namespace content {

using namespace engine;
using namespace mission;

namespace {

void Wire(const MissionDisplay& display, const MissionWiring& wiring) {
    // The names bind in the order of MissionDisplay's fields, and to references, so the components
    // themselves are changed although the display is const.
    auto& [ui, overlays, results] = display;
    auto& meter = ui.Owner().Add<KQ::AverageFpsDuringGame>();
    meter._uiManagerOnCanvas = ui._uiManagerOnCanvas = results._uiManagerOnCanvas = overlays;
    ui._averageFpsDuringGame = results._averageFpsDuringGame = meter;
    ui._navigationInterface = ui.Owner().Add<KQ::NavigationInterface>();
    ui._scoreAndReward = wiring.bikeRiderSetup._scoreAndReward = results;
    overlays._uiManager = results._uiManager = ui;
    wiring.timer._uiManager = wiring.cameras._uiManager = wiring.bikeRiderSetup._uiManager = ui;

    ui._timerRace = results._timerRace = wiring.timer;
    ui._zorvReplay_Manager = results._zorvReplay_Manager = wiring.ghost;
    ui._soundManager = results._soundManager = wiring.sounds;
    ui._gameControl = wiring.gameControl;
    ui._bikeRiderSetup = wiring.bikeRiderSetup;
    ui._raceCameraDirector = wiring.cameras;
    ui._bikeStartStoppers = wiring.startBarriers;
    ui._startRacePosition = wiring.startPoint;
    ui._finalRacePosition = wiring.finishPoint;
    ui._testCheckPoint = wiring.testPoint;
}

}  // namespace

MissionDisplay AddMissionDisplay(const MissionWiring& wiring) {
    // The screens show the chosen mission's goals, and the scene may be the first of the game.
    KQ::EnsureGameStarted();

    Object& hud = Screen("MissionDisplay", theme::HudOrder);
    const MissionDisplay display{hud.Add<KQ::UiManager>(), hud.Add<KQ::UiManagerOnCanvas>(),
                                 hud.Add<KQ::ScoreAndReward>()};
    Wire(display, wiring);

    // From back to front.
    AddFloods(hud, display.overlays);
    // Sets _holderControlButtons, which AddNotices below dereferences as its parent, so the two
    // calls cannot swap places.
    AddRideControls(hud, display.uiManager);
    AddRaceProgress(hud, display.uiManager);
    // The notices concern the ride, so they go when the controls do.
    AddNotices(*display.uiManager._holderControlButtons, display.overlays);

    Object& menus = Screen("MissionMenus");
    AddCinematicBands(menus, display.uiManager);
    AddStartScreen(menus, display.uiManager);
    AddCrashScreen(menus, display.uiManager);
    AddVictoryBanner(menus, display.uiManager);
    AddResults(menus, display.scoreAndReward);
    AddInterruptions(menus, display.uiManager);
    AddMessagePanel(menus);

    // Comes after the sections, because AddResults appends the frame rate label to
    // _buttonsBuildSafe. With a test point set, the call is left out.
    if (!wiring.testPoint) display.overlays.BuildSafe();
    return display;
}

}  // namespace content
