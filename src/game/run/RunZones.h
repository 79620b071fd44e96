#pragma once

#include <string>

#include "game/run/BikeZone.h"

namespace engine {
class TargetIndicator;
}

/// Trigger volumes that end, interrupt or redirect a run.
namespace KQ {

/// Ends the attempt without crashing the bike.
class TriggerGameOver : public engine::Component {
public:
    bool _triggerOnBike = false;
    bool _triggerOnEnemy = false;
    std::string _gameoverMessageId;

    void GameOver();

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Crashes the bike, and says what to do better.
class CrashBikeWithTips : public BikeZone<> {
public:
    std::string _tipsId;

private:
    void OnBikeEnter(engine::Collider&) override;
};

/// Moves the bike, or else an enemy, to another lane.
class DepthJump : public engine::Component {
public:
    float _depthZToGo = 2.5f;
    float _transitionDuration = 5;  ///< seconds
    bool _bikeAffected = true;
    bool _enemyAffected = false;  ///< counts only while the bike is not affected

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Stops the game for a lesson.
class TutorialSlowdown : public BikeZone<> {
public:
    enum class SpecialImage { none, SpyGirlAssistant };
    enum class Repeat { always, oneTime };

    std::string _tutorialRaceTuto;  ///< a text id
    engine::Ref<engine::TargetIndicator> _targetIndicator;
    SpecialImage _specialImage = SpecialImage::none;
    Repeat _repeatEvery = Repeat::always;

    void ShowTutorialPopup();

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;
    std::string SpecialImageName() const;

    int _triggeredTimes = 0;  ///< for as long as the scene lives
};

/// Tells the analytics how far the player got.
class RecordEventTrigger : public BikeZone<> {
public:
    std::string _triggerId = "0";

private:
    void OnBikeEnter(engine::Collider&) override;
};

}  // namespace KQ
