/*
 * Drives the scene's warning lights, by endless tweens in BaseAlarm and by a 0.3 s repeating timer
 * in Gyrophare and LightAlert. For these three, starting again is either ignored or first cancels
 * the running timer, so effects do not pile up. BaseAlarm, LightAlert and, if flagged,
 * TriggerLightChanger record themselves with the race in Start.
 */
#include "game/decor/Alarms.h"

#include "engine/anim/Tween.h"
#include "engine/render/Light.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float BlinkSeconds = 0.3f;
constexpr float SecondsPerTurn = 3;

}  // namespace

void BaseAlarm::Start() {
    _originalMainLightColor = _mainLight->_color;
    Race().Record_BaseAlarm(*this);
}

void BaseAlarm::StartAlarm() {
    if (_alarmActive) return;
    _alarmActive = true;
    // Puts the main light back to its own colour, so the throb swings between that and the alarm
    // colour.
    RestoreLights(true);
    tween::Field(*_mainLight, &Light::_color, _alarmColor, _colorChangeFrequency)
        .SetEase(Ease::InOutQuad)
        .Loops(Tween::Forever, LoopType::Yoyo);
    _alarmAs->Play();
    for (const Ref<Object>& lamp : _rotatingLights) {
        tween::Spin(*lamp, {0, 360, 0}, SecondsPerTurn).SetEase(Ease::Linear).Loops(Tween::Forever);
    }
}

void BaseAlarm::StopAlarm() {
    _alarmActive = false;
    RestoreLights(false);
    _alarmAs->Stop();
}

// Tweens die before the colour is written, since a live one would overwrite it at its next step.
// Both starting and stopping pass through here; `turning` only decides whether the lamps are
// shown.
void BaseAlarm::RestoreLights(bool turning) {
    tween::Kill(*_mainLight);
    _mainLight->_color = _originalMainLightColor;
    for (const Ref<Object>& lamp : _rotatingLights) tween::Kill(*lamp);
    Show(_rotatingLights, turning);
}

void BaseAlarmTrigger::OnBikeEnter(Collider&) {
    if (_baseAlarmTo == BaseAlarmTo::Stop) return _baseAlarm->StopAlarm();
    _baseAlarm->StartAlarm();
}

void Gyrophare::StartGyro() {
    CancelInvoke(&Gyrophare::ChangeColor);  // two timers would undo each other's changes
    InvokeRepeating("ChangeColor", &Gyrophare::ChangeColor, 0, BlinkSeconds);
}

void Gyrophare::StopGyro() {
    CancelInvoke(&Gyrophare::ChangeColor);
    _blueSupports->SetActive(false);
    _redSupports->SetActive(false);
}

void Gyrophare::ChangeColor() {
    // The first tick shows red, as `_pastColor` begins false; blue follows 0.3 s later, so a full
    // cycle takes 0.6 s.
    _blueSupports->SetActive(_pastColor);
    _redSupports->SetActive(!_pastColor);
    _pastColor = !_pastColor;
}

void LightAlert::Start() {
    Race().Record_LightAlert(*this);
    ResetGame();
}

void LightAlert::StartAlert() {
    _red->SetActive(true);
    _blue->SetActive(false);
    CancelInvoke(&LightAlert::LoopAlert);
    if (_winkRedLight) InvokeRepeating("LoopAlert", &LightAlert::LoopAlert, 0, BlinkSeconds);
}

void LightAlert::LoopAlert() {
    _red->SetActive(!_red->IsActiveSelf());
}

void LightAlert::ResetGame() {
    CancelInvoke();
    _red->SetActive(false);
    _blue->SetActive(true);
}

void TriggerLightChanger::Start() {
    _originalIntensity = _mainlight->_intensity;
    if (_resetGameIntensity) Race().Record_TriggerLightChanger(*this);
}

void TriggerLightChanger::OnBikeEnter(Collider&) {
    tween::Field(*_mainlight, &Light::_intensity, _intensity, 1);
}

void TriggerLightChanger::ResetGame() {
    _mainlight->_intensity = _originalIntensity;
}

}  // namespace KQ
