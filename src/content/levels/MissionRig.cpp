/*
 * Makes the objects that a mission needs and joins them to each other. The run control, the start
 * and the finish come first, then the cameras, timer, recorder and spawner. The display takes all
 * of these and gives back the UI manager, which the start screen needs, so the order of the steps
 * matters. Start and finish get their places later, and what hangs below them, such as the
 * barriers and the finish view, goes along.
 */
#include "content/levels/MissionRig.h"

#include "content/levels/Volumes.h"
#include "content/screens/mission/MissionDisplay.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Vehicles.h"
#include "content/templates/combat/PlayerWeapons.h"
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "game/bike/BikeRiderSetup.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/ghost/ZorvReplay_manager.h"
#include "game/run/Checkpoints.h"
#include "game/run/GameControl.h"
#include "game/run/SoundManager.h"
#include "game/run/StartScreen.h"
#include "game/run/TimerRace.h"
#include "game/run/UiManager.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

constexpr size_t MostPursuersFramed = 11;

// The object is switched on or off before the camera is added to it. The field of view is only a
// default, which a caller may change afterwards, as the finish view does.
VirtualCamera& AddView(Object& parent, std::string name, bool active) {
    VirtualCamera& camera = parent.CreateChild(std::move(name)).SetActive(active).Add<VirtualCamera>();
    camera._fieldOfView = 62;
    return camera;
}

Object& AddRespawnView(Object& parent) {
    Object& holder = parent.CreateChild("Respawn").SetActive(false);
    VirtualCamera& camera = AddView(holder, "View", true);
    // The camera follows and looks at its holder, so moving the holder moves the view, and
    // switching the holder on is enough to show it, since the child is active already. It cuts in
    // at once and blends out over 0.6.
    camera._follow = camera._lookAt = holder;
    camera._body.followOffset = MissionRig::UsualOffset;
    camera._aim.screen = MissionRig::UsualScreen;
    camera._blendIn = 0;
    camera._blendOut = 0.6f;
    return holder;
}

RaceCameraDirector& AddCameras(Object& finish) {
    Object& root = Object::Create("Cameras");
    root.CreateChild("Camera").Add<Camera>();
    auto& director = root.Add<RaceCameraDirector>();
    director._emptyTarget = root.CreateChild("Crash site");
    director._camRespawn = AddRespawnView(root);

    // This is the one view that starts switched on. The pursuit and finish views are off
    // themselves, and the respawn view is off through its holder.
    director._mainCam = AddView(root, "Main", true);
    // Assigning the whole body puts every field not named here back to its default.
    director._mainCam->_body = {.followOffset = MissionRig::UsualOffset, .damping = {0.03f, 0.14f, 0.2f}};
    director._mainCam->_aim.screen = MissionRig::UsualScreen;

    director._targetGroup = root.CreateChild("Group").SetActive(false).Add<TargetGroup>();
    // One more than the pursuers, so the list has 12 places from the beginning.
    director._targetGroup->_targets.resize(1 + MostPursuersFramed);
    director._groupCam = AddView(root, "Pursuit", false);
    director._groupCam->_follow = director._groupCam->_lookAt = director._targetGroup->Owner();
    director._groupCam->_body = {.followOffset = {0, 2.6f, -9.5f}, .damping = {0.05f, 0.2f, 0.2f}};
    director._groupCam->_aim = {.screen = {0.42f, 0.42f}, .maxPullBack = 7};

    director._finalLineCam = AddView(finish, "Finish view", false);
    // The position is local, so the view keeps its distance from the finish wherever the map puts
    // that.
    director._finalLineCam->Owner().SetLocalPosition({34, 2.2f, -8});
    director._finalLineCam->_fieldOfView = 45;
    return director;
}

SoundManager& AddMissionSound() {
    // The session must already hold the mission when the rig is built, because the music is chosen
    // here. Chapters below 2 get the first piece, and all later ones the second.
    const int chapter = GameDatas::Instance().GetMission(GameSession::Instance().GetActualMissionId()).m_chapter;
    return AddSoundManager(chapter < 2 ? Music::Chapter1 : Music::Chapter2);
}

}  // namespace

MissionRig BuildMissionRig() {
    Object& root = Object::Create("Mission");
    MissionRig rig{
        .control = root.Add<GameControl>(), .start = root.CreateChild("Start"), .finish = root.CreateChild("Finish")};
    rig.startBarriers = rig.start->CreateChild("Barriers");
    rig.cameras = AddCameras(*rig.finish);

    AddCrosshairs(root);
    auto& timer = root.Add<TimerRace>();
    // Like the cameras, this is an object of its own and not a child of the mission.
    Object::Create("CheckpointManager").Add<CheckpointManager>()._timerRace = timer;
    auto& recorder = root.Add<ZorvReplay_manager>();
    recorder._ghost = AddGhost(root);
    auto& spawner = root.Add<BikeRiderSetup>();

    const MissionDisplay display = AddMissionDisplay({.gameControl = *rig.control,
                                                      .bikeRiderSetup = spawner,
                                                      .cameras = *rig.cameras,
                                                      .timer = timer,
                                                      .ghost = recorder,
                                                      .sounds = AddMissionSound(),
                                                      .startBarriers = *rig.startBarriers,
                                                      .startPoint = *rig.start,
                                                      .finishPoint = *rig.finish});
    rig.display = display.uiManager;
    // The spawner is given the start object and not a position, since the map has yet to move it.
    spawner._spawnPosOriginal = rig.start;
    spawner._raceCameraDirector = rig.cameras;
    spawner._zorvReplay_Manager = recorder;

    // It goes with the barriers, so that a respawn at the start does not bring the start button back.
    auto& startScreen = AddVolume(rig.startBarriers->CreateChild("Start screen"), Vec3(3)).Add<StartScreen>();
    startScreen._uiManager = rig.display;
    rig.control->_startScreen = startScreen;
    rig.control->_bikeRiderSetup = spawner;
    rig.control->_checkpointRoot = root.CreateChild("Checkpoints");
    rig.control->_pickupRoot = root.CreateChild("Pickups");
    rig.control->_mainObjectiveObjectsRoot = root.CreateChild("Objectives");
    return rig;
}

}  // namespace content
