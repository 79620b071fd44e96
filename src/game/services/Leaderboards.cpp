/*
 * Signs the player in when the scene starts and sends mission scores to the platform's
 * leaderboards.
 */
#include "game/services/Leaderboards.h"

#include "game/catalogue/GameDatas.h"
#include "game/run/SingletonRace.h"
#include "platform/Services.h"

namespace KQ {

void Leaderboards::Start() {
    if (_autoRecordToSingletonRace) Race()._leaderboards = this;
    LoginToGameServices();
}

void Leaderboards::LoginToGameServices() {
    // The answer may come after this component is gone; the Ref then tests false and the answer is
    // dropped.
    platform::GetServices().playerServices->Authenticate([self = engine::Ref(this)](bool success) {
        if (self) self->ProcessAuthentification(success);
    });
}

// Sends the score without consulting IsConnected.
void Leaderboards::RecordLeaderboard(const std::string& missionId, int score) {
    const GameDatas& catalogue = GameDatas::Instance();
    if (!catalogue.HasLeaderBoard(missionId)) return;
    platform::GetServices().playerServices->ReportScore(catalogue.GetLeaderBoardFromMissionId(missionId), score);
}

void Leaderboards::ShowLeaderboard() {
    platform::GetServices().playerServices->ShowLeaderboards();
}

}  // namespace KQ
