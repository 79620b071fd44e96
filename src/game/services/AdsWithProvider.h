#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace KQ {

/// The rewarded video that buys a respawn past the crash limit, and the extra reward of a victory.
class AdsWithProvider : public Singleton<AdsWithProvider> {
public:
    void Init();
    bool IsRewardedVideoAvailable() const;

    /// `id` is the reward, "respawn". Offline it shows a message; with no video ready, nothing happens.
    void OpenVideoByUser_respawnByAd(const std::string& id, float amount);
    void ShowRewardedVideo();
    void RetryToShowRewardVideo();
    void CompleteMethod(bool complete);

    void RewardRespawnLastCheckpoint();
    /// Grants twice the configured coins and gems.
    void RewardVictoryAdditionalReward();

private:
    std::string _rewardType;  ///< of the last video asked for
};

}  // namespace KQ
