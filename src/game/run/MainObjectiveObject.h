#pragma once

#include <string>

#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class Image;
class Label;
class TargetIndicator;
}  // namespace engine

namespace KQ {

class DoorSystem;

/// What a sabotage charge sets off.
class ExplosiveObjective : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _explosionSfx;
    engine::Ref<engine::ParticleSystem> _explosionFx;

    void PlayExplosion();
};

/// An objective that the bike rides into: it has a marker, and a tag on the display's progress bar.
template <class Base>
class MarkedObjective : public BikeZone<Base> {
public:
    engine::Ref<engine::Object> _tagsHolder;
    engine::Ref<engine::TargetIndicator> _targetIndicator;

    void PlaceTagOnScreen();
    void PositionTag();

protected:
    void ShowMarks(bool show);

private:
    engine::Ref<engine::Object> _tag;
};

/// A station at which the player stops and holds the action button until its bar is full. A respawn leaves it as it is.
class MainObjectiveObject : public MarkedObjective<Resettable> {
public:
    enum class MainObjective {
        sabotageAction,
        microAction,
        hackingAction,
        eliminationAction,
        talkAction,
        repairAction,
        defuseAction,
        activationAction,
        captureAction
    };

    MainObjective mainObjective = MainObjective::sabotageAction;
    engine::Ref<engine::Collider> _bc;
    float _timeToSuccess = 5;  ///< seconds of holding
    float _stepTime = 0.1f;
    engine::Ref<engine::Image> _actionProgressCounter;
    engine::Ref<engine::Object> _barHolder;
    engine::Ref<engine::Label> _statusTf;
    ObjectList _hideObjectsWhenActivated, _showObjectsWhenActivated;
    engine::Ref<DoorSystem> _doorSystemLinkedToSuccess;  ///< may be unset
    bool _updatePositionOnRadar = false;                 ///< for a station that moves
    float _updateFreq = 1;                               ///< seconds

    // Of a sabotage station
    engine::Ref<ExplosiveObjective> _explosiveObjective;
    float _explosionChargeTime = 5;  ///< seconds
    engine::Ref<engine::AudioSource> _beepBomb;

    void ActionButtonDown();
    void ActionButtonUp();
    bool SuccessComplete() const { return _progressComplete; }
    bool HasExploded() const { return _exploded; }
    void ResetGame() override;

    void HideObectsWhenActivated(bool show) { Show(_hideObjectsWhenActivated, show); }
    void ShowObectsWhenActivated(bool show) { Show(_showObjectsWhenActivated, show); }
    void UpdateMainObjectiveCounter(float v);
    void SetupUpdatePositionOnRadar();

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;
    void OnBikeExit() override;

    void ProgressAction();
    void ActionSuccess();
    void SetComplete(bool complete);
    void RaiseStatus();
    void HideStatus();
    void StartCharge();
    void ExplosiveCountdown(float v);
    void ExplodeCharge();

    float _timeCurrentProgression = 0;  ///< seconds held so far
    bool _progressComplete = false;
    bool _exploded = false;
    std::string _mainObjectiveSuccessName, _mainObjectiveStatusName;
};

/// Counts when the bike flies through it.
class MainObjectiveObjectExtremJump : public MarkedObjective<ObjectiveTarget> {
public:
    /// Leaves a jump that is done as it is.
    void ResetGame() override;
    void ResetObjectiveDone() override { _objectiveDone = false; }

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;
    void ActionSuccess();

    bool _triggered = false;
    bool _objectiveDone = false;
};

}  // namespace KQ
