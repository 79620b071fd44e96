/*
 * Shows rewarded videos and grants what they earn. A request stores its reward in _rewardType and
 * shows a video if one is ready; on completion CompleteMethod reads the reward back and sends the
 * player on to UiManager::RespawnWithVideo.
 */
#include "game/services/AdsWithProvider.h"

#include "game/core/GameConf.h"
#include "game/core/GameSession.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "game/services/PopupMessage.h"
#include "game/text/Lang.h"
#include "platform/Services.h"

namespace KQ {

using platform::GetServices;

void AdsWithProvider::Init() {
    GetServices().rewardedVideo->Init();
}

bool AdsWithProvider::IsRewardedVideoAvailable() const {
    return GetServices().rewardedVideo->IsReady();
}

void AdsWithProvider::OpenVideoByUser_respawnByAd(const std::string& id, float /*amount*/) {
    if (!GetServices().networkReachable) {
        return PopupMessage::Instance().Init("popupMessage", "regular", Tr("noConnexion"));
    }
    // Stored before the video starts, as the completion callback carries no id; a later retry
    // relies on it too.
    _rewardType = id;
    RetryToShowRewardVideo();
}

void AdsWithProvider::RetryToShowRewardVideo() {
    if (IsRewardedVideoAvailable()) ShowRewardedVideo();
}

void AdsWithProvider::ShowRewardedVideo() {
    GetServices().rewardedVideo->Show([](bool complete) { Instance().CompleteMethod(complete); });
}

// A video that was not completed pays nothing.
void AdsWithProvider::CompleteMethod(bool complete) {
    if (complete && _rewardType == "respawn") RewardRespawnLastCheckpoint();
}

void AdsWithProvider::RewardRespawnLastCheckpoint() {
    // The race's display may be unset by the time the video ends.
    if (const auto display = Race()._uiManager) display->RespawnWithVideo();
}

void AdsWithProvider::RewardVictoryAdditionalReward() {
    // Configured values of 50 and 3 pay 100 coins and 6 gems.
    const auto [coins, gems] = GameConf::Instance().Get_additionalRewardVictory();
    GameSession::Instance().AddResource("coin", 2.f * coins);
    GameSession::Instance().AddResource("gem", 2.f * gems);
    if (const auto results = Race()._scoreAndReward) results->UpdateAdditionalRewardComplete();
}

}  // namespace KQ
