/*
 * Plays the engine as a state machine fed once a frame by Accelerating, Braking or FreeWheel. A
 * change of state goes through Enter, which silences the engine sources before the new state
 * starts its own, so a state's clips are started once and not every frame. Playback position
 * stands in for revs and is handed from clip to clip. Landings, blips and grunts are thinned out
 * by flags and counters that delayed calls reset, while a crash or an empty tank sets a flag that
 * holds the engine back.
 */
#include "game/bike/MotorBikeEngineSfx_v3.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/scene/Random.h"
#include "game/bike/VoiceRider.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/core/Table.h"
#include "game/run/SingletonRace.h"

namespace KQ {
namespace {

using namespace engine;
using enum StateEngineV3;

constexpr float IdleSpeed = 4;  ///< m/s
/// At top speed the rising clip is entered this far in, so that there are always gears left to hear.
constexpr float RevsAtTopSpeed = 0.25f;
constexpr float AirPitch = 1.1f;
constexpr float BlipChance = 0.75f;
constexpr float BlipRestSeconds = 10;
constexpr int LandingsPerSecond = 2;
constexpr float BoostVolume = 0.9f;
constexpr float BoostFadeSeconds = 0.5f;
/// The end of a boost's roar, which a boost taken up again calls off.
constexpr engine::CallName StopBoostLoop{"StopBoostLoopAs"};

/// A rev clip is left a little before its end, so that the next one takes over without a gap.
float UsableLength(const AudioSource& source) {
    // A clip of 3 s counts as used up at 2.9 s.
    constexpr float Overlap = 0.1f;
    return source._clip->Length() - Overlap;
}

// Does nothing when the race has no rider voice.
void Shout(void (VoiceRider::*shout)()) {
    if (const Ref<VoiceRider> voice = Race()._voiceRider) (*voice.*shout)();
}

}  // namespace

void MotorBikeEngineSfx_v3::Start() {
    // _riderEffortAuth starts out false, so no landing can draw a grunt until this first delay has
    // run.
    Invoke("RestRiderEffort", &MotorBikeEngineSfx_v3::RestRiderEffort, _timeResetRiderEffort);
}

void MotorBikeEngineSfx_v3::SetupEngineSfx(float velocityMax) {
    _velocityMax = velocityMax;
    _currentGear = 0;
    _engine_idle->Play();
}

// Throttle in the air goes through ACCELERATING_AIR_START to ACCELERATING_AIR, and both are left
// alone here so that the rise is not restarted each frame. On the ground the rising clip plays
// until its usable end, then the top-speed sound takes over and _maxReached keeps it running until
// another state is entered.
void MotorBikeEngineSfx_v3::Accelerating(bool isGrounded, float velocity) {
    if (_crashed) return;
    if (!isGrounded) {
        if (_stateEngineV3 != ACCELERATING_AIR && _stateEngineV3 != ACCELERATING_AIR_START) RevInAir();
    } else if (_maxReached) {
        return;
    } else if (_stateEngineV3 != ACCELERATING_GROUND) {
        RevOnGround(velocity);
    } else if (_engine_upGround->PlaybackTime() >= UsableLength(*_engine_upGround)) {
        RevAtTopSpeed();
    }
}

void MotorBikeEngineSfx_v3::Braking(bool isGrounded, float /*velocity*/) {
    const StateEngineV3 state = isGrounded ? BRAKING_GROUND : BRAKING_AIR;
    if (_crashed || _stateEngineV3 == state) return;
    Enter(state);
    MaybeBlipThrottle();
    _engine_idle->Play();
}

void MotorBikeEngineSfx_v3::FreeWheel(bool isGrounded, float velocity) {
    // On the ground exactly 4 m/s is already idle, while in the air even a standstill counts as
    // TAIL.
    const StateEngineV3 state = isGrounded && velocity <= IdleSpeed ? IDLE : TAIL;
    if (_crashed || _stateEngineV3 == state) return;
    if (state == IDLE) {
        Enter(IDLE);
    } else if (isGrounded) {
        CoastOnGround();
    } else {
        CoastInAir(velocity);
    }
    // Entering any state has just stopped the idle source, so it is started again under whichever
    // clip was chosen.
    _engine_idle->Play();
}

void MotorBikeEngineSfx_v3::StopAll() {
    StopEngine();
    // Without this, a limiter still waiting from RevInAir would cut in after the throttle had been
    // released.
    CancelInvoke(&MotorBikeEngineSfx_v3::PlayRupture);
    _maxReached = false;
}

void MotorBikeEngineSfx_v3::Enter(StateEngineV3 state) {
    // Stopping comes first, so callers must read any playback position before Enter and start
    // their sources after it.
    StopAll();
    _stateEngineV3 = state;
}

void MotorBikeEngineSfx_v3::RevOnGround(float velocity) {
    if (_outOfFuel) return StopAll();
    Enter(ACCELERATING_GROUND);
    Bog();
    _engine_upGround->_pitch = 1;
    // The clip is entered further in the faster the bike goes: with a _velocityMax of 32, 16 m/s
    // starts an eighth of the way in, and 32 m/s or more a quarter.
    _engine_upGround->PlayFrom(UsableLength(*_engine_upGround) * Clamp01(velocity * RevsAtTopSpeed / _velocityMax));
}

void MotorBikeEngineSfx_v3::RevAtTopSpeed() {
    if (_outOfFuel) return StopAll();
    Enter(MAX_SPEED);
    _engine_max->Play();
    _maxReached = true;
}

void MotorBikeEngineSfx_v3::RevInAir() {
    // Read before Enter stops the ground clip, so that the air clip carries on from the same revs.
    const float revs = _engine_upGround->PlaybackTime();
    Enter(ACCELERATING_AIR_START);
    _engine_upAir->_pitch = 1;
    _engine_upAir->PlayFrom(revs);
    tween::Kill(*_engine_upAir);
    // The pitch reaches its peak just as PlayRupture is due, since both take the same number of
    // seconds.
    tween::Field(*_engine_upAir, &AudioSource::_pitch, AirPitch, _engine_accelerateInAirStartLength);
    Invoke("PlayRupture", &MotorBikeEngineSfx_v3::PlayRupture, _engine_accelerateInAirStartLength);
}

void MotorBikeEngineSfx_v3::PlayRupture() {
    Enter(ACCELERATING_AIR);
    _ruptureRpmAs->Play();
}

void MotorBikeEngineSfx_v3::CoastOnGround() {
    // At top speed the rising clip has already been stopped, so its position no longer tells the
    // revs and the usable end is taken instead.
    const float revs = _stateEngineV3 == MAX_SPEED ? UsableLength(*_engine_upGround) : _engine_upGround->PlaybackTime();
    Enter(TAIL);
    // The clip holds rising revs, so playing it backwards from this point lets them fall from
    // where they were.
    _engine_downLong->_pitch = -1;
    _engine_downLong->PlayFrom(revs);
}

void MotorBikeEngineSfx_v3::CoastInAir(float velocity) {
    Enter(TAIL);
    // A fast bike hears the whole fall and a slow one only its end: with a top speed of 32, 32 m/s
    // starts at 0 and 8 m/s three quarters of the way in.
    _engine_downShort->PlayFrom(UsableLength(*_engine_downShort) * Clamp01(1 - velocity / _velocityMax));
    if (_quickGazInAir) MaybeBlipThrottle();
}

void MotorBikeEngineSfx_v3::Bog() {
    const float lowestAt = Random().Range(_engineSlow_time_min, _engineSlow_time_max);
    const float lowest = Random().Range(_engineSlow_value_min, _engineSlow_value_max);
    const auto bend = [this, lowestAt, lowest](float t) {
        // Depth climbs from 0 to 1 at lowestAt and falls back to 0 at the end. With lowestAt 0.4
        // and lowest 0.9, both t = 0.2 and t = 0.7 give depth 0.5 and a pitch of 0.95. lowestAt
        // has to stay below 1, or the second half divides by zero.
        const float depth = t < lowestAt ? t / lowestAt : (1 - t) / (1 - lowestAt);
        _engine_upGround->_pitch = Lerp(1.f, lowest, glm::smoothstep(0.f, 1.f, depth));
    };
    // An earlier bog still running would fight this one over the same pitch.
    tween::Kill(*_engine_upGround);
    tween::Float(*_engine_upGround, 0, 1, Random().Range(0.7f, 1), bend);
}

void MotorBikeEngineSfx_v3::MaybeBlipThrottle() {
    // A failed roll does not use up the rest, so the next change of state may try again.
    if (!Random().Chance(BlipChance) || !_quickGazAuth) return;
    AudioSource& blip = *Random().Pick(_quickGaz);
    blip._pitch = Random().Range(0.95f, 1.05f);
    blip._volume = Random().Range(0.5f, 0.7f);
    blip.Play();
    _quickGazAuth = false;
    Invoke(
        "ResetQuickGazAuth", [this] { _quickGazAuth = true; }, BlipRestSeconds);
}

void MotorBikeEngineSfx_v3::PlayLanding() {
    if (_landSfxGranted >= LandingsPerSecond) return;
    const ClipSet& clips = Lookup(_landingClipsByGround, _groundType, "landing sound for the ground");
    _landing->_pitch = Random().Range(0.5f, 1);
    _landing->_volume = Random().Range(0.7f, 0.9f);
    _landing->PlayRandom(clips);
    // The first landing opens a window of one second. With landings at 0, 0.3 and 0.6 s the third
    // is silent and draws no grunt, and at 1 s the count returns to zero.
    if (_landSfxGranted++ == 0)
        Invoke(
            "ResetLanding", [this] { _landSfxGranted = 0; }, 1);
    MaybeGrunt();
}

void MotorBikeEngineSfx_v3::MaybeGrunt() {
    if (_crashed || !_riderEffortAuth || !Random().Chance(_chanceRiderEffort)) return;
    Shout(&VoiceRider::PlayEffort);
    _riderEffortAuth = false;
    Invoke("RestRiderEffort", &MotorBikeEngineSfx_v3::RestRiderEffort, _timeResetRiderEffort);
}

void MotorBikeEngineSfx_v3::PlayBrake() {
    _braking->_clip = Lookup(_brakingClipsByGround, _groundType, "skid sound for the ground");
    _braking->_pitch = Random().Range(0.9f, 1.1f);
    _braking->_volume = Random().Range(0.9f, 1.1f);
    _braking->Play();
}

void MotorBikeEngineSfx_v3::Boost() {
    // A boost taken up again while the last is still fading must not be cut off with it.
    CancelInvoke(StopBoostLoop);
    // The one-off clip marks the start while the loop fades in beneath it and lasts until
    // StopBoost.
    _boost->PlayRandom(_boosts);
    _boostLoop->Play();
    FadeBoost(0, BoostVolume, Ease::OutBack);
}

void MotorBikeEngineSfx_v3::StopBoost() {
    CancelInvoke(StopBoostLoop);
    FadeBoost(BoostVolume, 0, Ease::InBack);
    // The loop is stopped only once the fade has had its full time.
    Invoke(
        StopBoostLoop, [this] { _boostLoop->Stop(); }, BoostFadeSeconds);
}

void MotorBikeEngineSfx_v3::FadeBoost(float from, float to, Ease ease) {
    // The fade starts from the given volume, whatever the loop was at, and the old tween is killed
    // so that only one drives the volume.
    _boostLoop->_volume = from;
    tween::Kill(*_boostLoop);
    tween::Field(*_boostLoop, &AudioSource::_volume, to, BoostFadeSeconds).SetEase(ease);
}

void MotorBikeEngineSfx_v3::PlayOutFuel() {
    StopAll();
    _outFuelAs->Play();
    // From here RevOnGround and RevAtTopSpeed only silence the engine, until StopOutOfFuel clears
    // the flag.
    _outOfFuel = true;
}

void MotorBikeEngineSfx_v3::PlayCrash() {
    _crackBones->Play();
    StopAll();
    // The frame calls return at once from now on, so nothing they do restarts the engine after
    // StopAll.
    _crashed = true;
    Shout(&VoiceRider::PlayDie);
}

void MotorBikeEngineSfx_v3::PlayHurt() {
    Shout(&VoiceRider::PlayHurt);
    if (const auto cameras = Race()._raceCameraDirector) cameras->ShakeCamFromDamage();
}

void MotorBikeEngineSfx_v3::CheckGearUp(float velocity) {
    // With a top speed of 32 and a _gearMax of 4 the thresholds lie 6.4 m/s apart, so gear 0 gives
    // way above 6.4.
    if (_currentGear > _gearMax || velocity <= GearChangeVelocity(_currentGear + 1)) return;
    _engine_downLong->Stop();
    _engine_upGround->Play();
}

void MotorBikeEngineSfx_v3::CheckGearDown(float velocity) {
    if (velocity >= GearChangeVelocity(_currentGear)) return;
    _engine_upGround->Stop();
    _engine_downLong->Play();
}

void MotorBikeEngineSfx_v3::CheckGearDownBrake(float velocity) {
    if (velocity >= GearChangeVelocity(_currentGear)) return;
    _engine_upGround->Stop();
    _engine_downLong->Stop();
    _engine_downShort->Play();
}

void MotorBikeEngineSfx_v3::MuteAllGearEngineSound(int volume) {
    for (const Source& gear : _gears) gear->_volume = static_cast<float>(volume);
    if (volume == 1) return _ruptureRpmAs->Stop();
    _ruptureRpmAs->Play();
}

void MotorBikeEngineSfx_v3::Engine_trail_groundEX(float velocity) {
    Enter(TAIL);
    _engine_downLong->PlayFrom(UsableLength(*_engine_downLong) * (1 - velocity / _velocityMax));
}

}  // namespace KQ
