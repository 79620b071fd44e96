#pragma once

#include "game/bike/EngineSound.h"

/// The one-off sounds that both earlier engines have.
class EarlierEngineSound : public KQ::EngineSound {
public:
    Source _engine_tail;
    engine::ClipSet _landingSfxCollection;

    void PlayLanding();
    void Boost() { _boost->PlayRandom(_boosts); }

protected:
    void CrackAndFallSilent();
};

/// An engine with one looping source a gear.
class MotorBikeEngineSfx : public EarlierEngineSound {
public:
    Source _deathAs;
    engine::ClipSet _deathClips;

    void SetupEngineSfx(float velocityMax);
    void Accelerating(bool isGrounded, float velocity);
    void Braking(bool isGrounded, float velocity) { FreeWheel(isGrounded, velocity); }
    void FreeWheel(bool isGrounded, float velocity);
    void PlayCrash();

    void CheckGearUp(float vel);
    void CheckGearDown(float vel);
    /// The same, but it always goes on with the sound of the fourth gear.
    void CheckGearDownBrake(float vel);

private:
    bool ShiftDown(float vel);
    void SetGearsHeard(bool heard);

    bool _gearsHeard = true;
};

/// An engine of rev clips, entered at the point that matches the speed.
class MotorBikeEngineSfx_v2 : public EarlierEngineSound {
public:
    enum class StateEngine { IDLE, UP_GROUND, DOWN_GROUND, UP_AIR, DOWN_AIR, MAX, TAIL };

    float _engine_upGround_length = 9;  ///< seconds
    float _engine_downLong_length = 9;

    void SetupEngineSfx(float velocityMax);
    void Accelerating(bool isGrounded, float velocity);
    void Braking(bool isGrounded, float velocity);
    void FreeWheel(bool isGrounded, float velocity);
    void PlayCrash() { CrackAndFallSilent(); }

    StateEngine State() const { return _stateEngine; }

private:
    void AccelerateOnGround(float velocity);
    void AccelerateInAir();
    void CoastInAir();
    void RevAtTopSpeed();
    void FallBackToIdle();
    void StopStateSound();

    StateEngine _stateEngine = StateEngine::IDLE;
    bool _maxReached = false;
};
