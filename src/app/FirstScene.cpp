/*
 * Picks and loads the scene that the game opens with: either the boot scene, or a mission's map
 * after the session has been set up for it. Failures go to Fail with a message naming the scene or
 * mission.
 */
#include "app/FirstScene.h"

#include <fmt/format.h>

#include "engine/scene/Scenes.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameSession.h"
#include "game/core/Startup.h"

namespace app {

using namespace engine;

namespace {

void Load(const std::string& scene) {
    if (!Scenes().LoadNow(scene)) Fail("the game cannot start without the scene \"{}\"", scene);
}

/// The basecamp's launch checks are not there to refuse a vehicle that the mission does not allow.
void EquipAllowedBike() {
    KQ::GameSession& session = KQ::GameSession::Instance();
    const auto& bikes = KQ::GameDatas::Instance().GetBikeList();
    const auto isAllowed = [&](const std::string& id) {
        return session.GetSelectedMissionBikeCategoriesGrants(bikes.at(id).m_category);
    };
    // A stored bike that the mission allows is kept; otherwise the first allowed one in key order
    // replaces it.
    if (isAllowed(session.GetCurrentBikeId())) return;
    const std::vector<std::string> ids = KQ::KeysOf(bikes);
    session.SetCurrentBikeId(*std::ranges::find_if(ids, isAllowed));
    KQ::CurrentBikeDatas::Instance().EquipSelection();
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
    // The mission has to be chosen first, since both the bike check and the map id below are read
    // from the session.
    KQ::GameSession::Instance().ChooseMission(missionId);
    EquipAllowedBike();
    Load(KQ::GameSession::Instance().GetActualMapId());
}

}  // namespace app
