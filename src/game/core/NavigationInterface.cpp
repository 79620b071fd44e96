/*
 * Turns requests to open a mission or the basecamp into scene loads, all of which go through
 * LoadScene to GameManagerCrossScene.
 */
#include "game/core/NavigationInterface.h"

#include "engine/scene/Resources.h"
#include "game/core/GameManagerCrossScene.h"
#include "game/core/GameSession.h"

namespace KQ {

void NavigationInterface::LaunchMission(const std::string& /*missionId*/) {
    engine::Log::Info("LaunchMission missionId A : {}", GameSession::Instance().GetActualMissionId());
    LaunchMissionDev();
}

void NavigationInterface::LaunchMissionDev() {
    engine::ReleaseUnusedResources();
    // The map comes from the session, so GameSession::ChooseMission has to run before a launch, or
    // the map of an earlier choice is loaded.
    LoadScene(GameSession::Instance().GetActualMapId());
}

void NavigationInterface::OpenBase(std::function<void()> onFailed) {
    LoadScene("BaseCamp", std::move(onFailed));
}

void NavigationInterface::LoadScene(const std::string& scene, std::function<void()> onFailed) {
    GameManagerCrossScene::Instance().LoadScene(scene, std::move(onFailed));
}

}  // namespace KQ
