#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/anim/Ease.h"
#include "game/bike/EngineSound.h"

namespace KQ {

enum class StateEngineV3 {
    IDLE,
    ACCELERATING_GROUND,
    BRAKING_GROUND,
    ACCELERATING_AIR,
    ACCELERATING_AIR_START,
    BRAKING_AIR,
    MAX_SPEED,
    TAIL,
};

/// The sound of a vehicle: an engine made of a few rev clips that are started part-way, bent and played backwards,
/// and the one-off sounds of landing, braking, boosting and crashing.
class MotorBikeEngineSfx_v3 : public EngineSound {
public:
    Source _braking, _boostLoop, _outFuelAs;
    std::vector<Source> _quickGaz;                                 ///< throttle blips
    std::map<std::string, engine::ClipSet> _landingClipsByGround;  ///< by the names of GroundTypesSfx
    std::map<std::string, engine::ClipPtr> _brakingClipsByGround;

    float _engine_accelerateInAirStartLength = 1;  ///< seconds of throttle in the air before the limiter cuts in
    /// The engine bogs down as it takes the load: the range of the lowest pitch, and of when in the bog it comes
    /// (0..1).
    float _engineSlow_value_min = 0.87f;
    float _engineSlow_value_max = 0.97f;
    float _engineSlow_time_min = 0.1f;
    float _engineSlow_time_max = 0.9f;
    float _chanceRiderEffort = 0.5f;  ///< of a grunt on landing
    float _timeResetRiderEffort = 5;  ///< seconds
    bool _quickGazInAir = false;

    /// Starts the engine. Speeds are in m/s.
    void SetupEngineSfx(float velocityMax);

    // Exactly one of these a frame.
    void Accelerating(bool isGrounded, float velocity);
    void Braking(bool isGrounded, float velocity);
    void FreeWheel(bool isGrounded, float velocity);

    void ChangeGround(std::string groundTypeSfx) { _groundType = std::move(groundTypeSfx); }
    void PlayLanding();
    void PlayBrake();
    void StopBrake() { _braking->Stop(); }
    void Boost();
    void StopBoost();
    void PlayOutFuel();
    void StopOutOfFuel() { _outOfFuel = false; }
    void PlayCrash();
    void PlayHurt();

    // For an engine with one source a gear, which no vehicle has at present.
    void CheckGearUp(float velocity);
    void CheckGearDown(float velocity);
    void CheckGearDownBrake(float velocity);
    void ChangePitch(float pitch) { _gears.at(_currentGear)->_pitch = pitch; }
    /// 1 brings the gears in and stops the limiter; any other volume starts it.
    void MuteAllGearEngineSound(int volume);
    /// Coasts on the long falling clip, entered at the point that matches the speed.
    void Engine_trail_groundEX(float velocity);

    StateEngineV3 State() const { return _stateEngineV3; }

private:
    void Start() override;

    void StopAll();
    void Enter(StateEngineV3 state);
    void RevOnGround(float velocity);
    void RevAtTopSpeed();
    void RevInAir();
    void PlayRupture();
    void CoastOnGround();
    void CoastInAir(float velocity);
    void FadeBoost(float from, float to, engine::Ease ease);
    void Bog();
    void MaybeBlipThrottle();
    void MaybeGrunt();
    void RestRiderEffort() { _riderEffortAuth = true; }

    StateEngineV3 _stateEngineV3 = StateEngineV3::IDLE;
    std::string _groundType = "soil";
    int _landSfxGranted = 0;  ///< landing sounds in the current second
    bool _maxReached = false;
    bool _outOfFuel = false;
    bool _crashed = false;
    bool _quickGazAuth = true;
    bool _riderEffortAuth = false;
};

}  // namespace KQ
