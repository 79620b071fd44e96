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
    LoadScene(GameSession::Instance().GetActualMapId());
}

void NavigationInterface::OpenBase() {
    LoadScene("BaseCamp");
}

void NavigationInterface::LoadScene(const std::string& scene) {
    GameManagerCrossScene::Instance().LoadScene(scene);
}

}  // namespace KQ
