/*
 * Writes the race's readings into their gauges, from speed and fuel to ammunition and progress
 * towards the finish. Callers push the values in, and the boost, fuel and health fills are clamped
 * between 0 and 1. The fuel gauge is also read back by GetFuelLeftPercent, and the progress slider
 * and the radar share one formula.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Slider.h"
#include "game/run/UiManager.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {

using namespace engine;

void UiManager::UpdateVelocity(const std::string& v) {
    _velocityTf->_text = v;
}

void UiManager::UpdateTimerRace(const std::string& v) {
    _timerRaceTf->_text = v;
}

void UiManager::UpdateBoostBarre(float v) {
    _boostBarre->_fillAmount = Clamp01(v);
}

void UiManager::UpdateFuelBarre(float v) {
    _fuelBarre->_fillAmount = Clamp01(v);
}

void UiManager::UpdateFuelBarreFx() {
    tween::Pop(_fuelBarre->Owner(), 2, 0.6f);
}

// A fraction from 0 to 1, taken from the gauge itself, so it is as fresh as the last
// UpdateFuelBarre.
float UiManager::GetFuelLeftPercent() const {
    return _fuelBarre->_fillAmount;
}

// A value coming in here is treated as a hit and flashes the screen red; UpdatePlayerBikeHpFull
// refills without the flash.
void UiManager::UpdatePlayerBikeHp(float v) {
    tween::MoveLocalY(*_hpBarreHolder, HpGaugeHeight, 0.6f);
    _hpBarre->_fillAmount = Clamp01(v);
    TakeDamage();
}

void UiManager::UpdatePlayerBikeHpFull() {
    _hpBarre->_fillAmount = 1;
}

void UiManager::TakeDamage() {
    _redDamage->Owner().SetActive(true);
    tween::Fade(*_redDamage, 0.7f, 0, 0.3f).OnComplete([this] { RemoveRedScreen(); });
}

void UiManager::RemoveRedScreen() {
    _redDamage->Owner().SetActive(false);
}

void UiManager::StartReloadWeapon(float reloadTime) {
    _reloadWait->Owner().SetActive(true);
    // A reload begun during another would leave two tweens writing the same fill.
    tween::Kill(*_reloadWait);
    tween::Float(*_reloadWait, 1, 0, reloadTime, [this](float v) { ReloadWaitUpdate(v); });
}

void UiManager::ReloadWaitUpdate(float v) {
    _reloadWait->_fillAmount = v;
}

void UiManager::UpdateBulletsChargeur(int b) {
    _bulletsChargeurTf->_text = std::to_string(b);
}

void UiManager::UpdateBulletsStock(int b) {
    _bulletsStockTf->_text = std::to_string(b);
    _reloadWait->Owner().SetActive(false);
}

// Straight-line share of the way done: with _distTotal at 200, a bike 50 from the finish is at 1 -
// 50 / 200 = 0.75. Farther away than _distTotal, the result is negative.
float UiManager::Progress(Vec2 position) const {
    return 1 - glm::distance(Vec3(position, 0), _finalRacePosition->Position()) / _distTotal;
}

void UiManager::UpdateRacePosition(Vec2 v) {
    if (!_isVictory) _racePositionSlider->SetValue(Progress(v));
}

float UiManager::GetXpositionOnRadar(Vec2 position) const {
    return Progress(position) * RadarLength;
}

void UiManager::UpdateObjectiveTag(const std::string& s, bool completed) {
    constexpr float PopScale = 2;
    _tagObjectiveState->_text = s;
    tween::Pop(*_tagObjective, PopScale, 0.75f, Ease::InBack);
    _completedTag->SetActive(completed);
    if (!completed) return;
    tween::PunchScale(*_completedTag, {PopScale, PopScale, 1}, 0.7f, {.vibrato = 5, .elasticity = 0.5f}).Delay(0.5f);
}

void UiManager::TopMessaging(const std::string& t) {
    _uiManagerOnCanvas->TopMessaging(t);
}

}  // namespace KQ
