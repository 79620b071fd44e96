#include "app/FirstScene.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/Startup.h"

namespace app {

using namespace engine;

namespace {

void Load(const std::string& scene) {
    if (!Scenes().LoadNow(scene)) Fail("the game cannot start without the scene \"{}\"", scene);
}

}  // namespace

void StartFromBoot() {
    Load("Boot");
}

void StartMission(const std::string& missionId) {
    KQ::EnsureGameStarted();
    const auto& missions = KQ::GameDatas::Instance().GetMissionList();
    if (!missions.contains(missionId)) {
        Fail("there is no mission \"{}\": choose one of {}", missionId, fmt::join(KQ::KeysOf(missions), ", "));
    }
    KQ::GameSession::Instance().ChooseMission(missionId);
    Load(KQ::GameSession::Instance().GetActualMapId());
}

}  // namespace app
