/*
 * Turns the bike's speed and ground contact into engine sound, in two ways. MotorBikeEngineSfx
 * keeps a current gear and swaps looping sources as the speed crosses the gear limits.
 * MotorBikeEngineSfx_v2 is a state machine that starts long rev clips at an offset worked out from
 * the speed. Its transitions mostly silence the old sound through StopStateSound, then play the
 * new one and set _stateEngine themselves.
 */
#include "game/legacy/EarlierEngineSounds.h"

#include <algorithm>
#include <utility>

#include "engine/anim/Tween.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"

using namespace engine;
using enum MotorBikeEngineSfx_v2::StateEngine;

namespace {

Tween FadeIn(AudioSource& source, float volume) {
    // A fade still running on this source would go on writing the volume against the new one.
    tween::Kill(source);
    source._volume = 0;
    source.Play();
    return tween::Field(source, &AudioSource::_volume, volume, 1);
}

}  // namespace

void EarlierEngineSound::PlayLanding() {
    _landing->_pitch = Random().Range(0.5f, 1);
    _landing->_volume = Random().Range(0.1f, 0.5f);
    _landing->PlayRandom(_landingSfxCollection);
}

void EarlierEngineSound::CrackAndFallSilent() {
    _crackBones->Play();
    StopEngine();
    _engine_tail->Stop();
    for (const Source& gear : _gears) gear->Stop();
}

void MotorBikeEngineSfx::SetupEngineSfx(float velocityMax) {
    _velocityMax = velocityMax;
    _currentGear = 0;
    _gears.at(0)->Play();
}

void MotorBikeEngineSfx::Accelerating(bool isGrounded, float velocity) {
    SetGearsHeard(isGrounded);
    if (isGrounded) CheckGearUp(velocity);
}

void MotorBikeEngineSfx::FreeWheel(bool isGrounded, float velocity) {
    // Coasting in the air changes nothing: the gears stay muted or heard as the last call left
    // them.
    if (!isGrounded) return;
    SetGearsHeard(true);
    CheckGearDown(velocity);
}

void MotorBikeEngineSfx::PlayCrash() {
    CrackAndFallSilent();
    _deathAs->PlayRandom(_deathClips);
}

void MotorBikeEngineSfx::CheckGearUp(float vel) {
    Log::Info("============================= SFX CheckGearUp vel={} _currentGear={}", vel, _currentGear);
    // One call climbs one gear at most, so a sudden jump in speed is worked off over several
    // calls.
    if (_currentGear > _gearMax || vel <= GearChangeVelocity(_currentGear + 1)) return;
    _gears.at(_currentGear)->Stop();
    _gears.at(++_currentGear)->Play();
}

void MotorBikeEngineSfx::CheckGearDown(float vel) {
    if (ShiftDown(vel)) _gears.at(_currentGear)->Play();
}

void MotorBikeEngineSfx::CheckGearDownBrake(float vel) {
    if (ShiftDown(vel)) _gears.at(3)->Play();
}

bool MotorBikeEngineSfx::ShiftDown(float vel) {
    // Gear n is entered above GearChangeVelocity(n) and left below it, so at exactly that speed
    // neither direction shifts. Gear 0 has none beneath it.
    if (_currentGear == 0 || vel >= GearChangeVelocity(_currentGear)) return false;
    // The old gear is stopped and _currentGear already names the lower one when the caller picks
    // what to play.
    _gears.at(_currentGear--)->Stop();
    return true;
}

/// In the air the limiter is heard in their place.
void MotorBikeEngineSfx::SetGearsHeard(bool heard) {
    // A repeated call with the same value ends here, so the limiter is not restarted on each one.
    if (std::exchange(_gearsHeard, heard) == heard) return;
    // Muting by volume lets the current gear's loop run on, so landing needs no restart.
    for (const Source& gear : _gears) gear->_volume = heard ? 1 : 0;
    heard ? _ruptureRpmAs->Stop() : _ruptureRpmAs->Play();
}

void MotorBikeEngineSfx_v2::SetupEngineSfx(float velocityMax) {
    _velocityMax = velocityMax;
    _engine_idle->Play();
}

void MotorBikeEngineSfx_v2::Accelerating(bool isGrounded, float velocity) {
    isGrounded ? AccelerateOnGround(velocity) : AccelerateInAir();
}

void MotorBikeEngineSfx_v2::AccelerateOnGround(float velocity) {
    // On landing the air sounds go first. _stateEngine still holds the air state after this, until
    // one of the branches below replaces it.
    if (_stateEngine == UP_AIR || _stateEngine == TAIL) StopStateSound();
    if (velocity <= 1) return FallBackToIdle();
    if (_maxReached) return;
    if (_stateEngine == UP_GROUND) {
        if (_engine_upGround->PlaybackTime() >= _engine_downLong_length) RevAtTopSpeed();
        return;
    }
    // With the 9 s clip, half of _velocityMax enters at 2.25 s and full speed at 4.5 s, which
    // leaves the rest of the clip to rev through.
    const float time = _engine_upGround_length * velocity * 0.5f / _velocityMax;
    if (time >= _engine_upGround_length) return RevAtTopSpeed();
    StopStateSound();
    _engine_upGround->PlayFrom(time);
    _stateEngine = UP_GROUND;
}

void MotorBikeEngineSfx_v2::AccelerateInAir() {
    if (_maxReached) return _engine_max->Stop();
    // The first call in the air starts the fade; later ones return, or the volume would drop back
    // to 0 each time.
    if (std::exchange(_stateEngine, UP_AIR) == UP_AIR) return;
    _engine_upGround->Stop();
    FadeIn(*_engine_max, 0.5f);
}

void MotorBikeEngineSfx_v2::Braking(bool isGrounded, float velocity) {
    if (!isGrounded) return;
    if (velocity <= 1) return FallBackToIdle();
    if (_stateEngine == TAIL) StopStateSound();
}

void MotorBikeEngineSfx_v2::FreeWheel(bool isGrounded, float velocity) {
    if (!isGrounded) return CoastInAir();
    if (velocity <= 2) return FallBackToIdle();
    if (_stateEngine == DOWN_GROUND) return;
    StopStateSound();
    // The clip runs from high revs to low, so a faster bike enters it earlier: a quarter of
    // _velocityMax gives 6.75 s of 9 before the random shift. That shift, or a speed above
    // _velocityMax, can take the result below 0, hence the clamp.
    const float time = _engine_downLong_length * (1 - velocity / _velocityMax) + Random().Range(-1, 1);
    _engine_downLong->PlayFrom(std::clamp(time, 0.f, _engine_downLong_length));
    _stateEngine = DOWN_GROUND;
}

void MotorBikeEngineSfx_v2::CoastInAir() {
    // The tail follows revving in the air alone. Setting TAIL below makes the next calls return
    // here, so it plays once.
    if (_stateEngine != UP_AIR) return;
    for (const Source& source : {_engine_upGround, _engine_downLong, _engine_max}) source->Stop();
    _engine_tail->Play();
    // Idle begins playing at once but at volume 0; the delay holds back just the rise in volume,
    // under the tail.
    FadeIn(*_engine_idle, 0.6f).Delay(1);
    _stateEngine = TAIL;
}

void MotorBikeEngineSfx_v2::RevAtTopSpeed() {
    StopStateSound();
    // A fade begun in the air may still be heading for 0.5 and would overwrite the volume set
    // here.
    tween::Kill(*_engine_max);
    _engine_max->_volume = 0.6f;
    _engine_max->Play();
    _stateEngine = MAX;
    // Set after StopStateSound, which clears it.
    _maxReached = true;
}

void MotorBikeEngineSfx_v2::FallBackToIdle() {
    if (_stateEngine == IDLE) return;
    StopStateSound();
    _engine_idle->Play();
    _stateEngine = IDLE;
}

void MotorBikeEngineSfx_v2::StopStateSound() {
    StopEngine();
    _engine_tail->Stop();
    _maxReached = false;
}
