#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace KQ {

class ScoreAndReward;
class SoundManager;

/// One row of the score: it slides in above the disc, counts up, and drops into it.
class HolderScoreSubNumber : public engine::Component {
public:
    static constexpr float CountSeconds = 2;

    engine::Ref<engine::Label> _tfTitle, _tfNumber;

    /// The row stays unseen for `timeLaunchWait` seconds.
    void Setup(float timeLaunchWait, const std::string& id, float score, ScoreAndReward& scoreAndReward,
               SoundManager& soundManager);
    void DestroyMe();

private:
    void StartMe();
    void StartCount();
    void CountScore(float v);
    void RemoveMe();

    float _score = 0;
    engine::Ref<ScoreAndReward> _scoreAndReward;
    engine::Ref<SoundManager> _soundManager;
};

}  // namespace KQ
