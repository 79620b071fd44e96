/*
 * Switches virtual cameras on and off, and tweens their framing, field of view and shake. Throttle
 * and boost change the field of view, while boosts, jumps, damage and explosions shake the main
 * camera. Pursuers bring in a group camera, and the two cameras hand over through delayed calls,
 * so a method that changes cameras must cancel a pending call that would undo its choice. Start
 * registers the director with the race.
 */
#include "game/camera/RaceCameraDirector.h"

#include <utility>

#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/core/GameSession.h"
#include "game/core/Tags.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float HandOverTime = 3;  ///< seconds by which one camera has taken over from another
constexpr float PursuerWeight = 0.3f;

void SwitchOn(const Ref<VirtualCamera>& camera, bool on) {
    camera->Owner().SetActive(on);
}

// The tween keeps a reference to value, so value must live as long as the tween: pass a field of
// the camera itself.
template <class T>
void Glide(VirtualCamera& camera, T& value, T to, float time, Ease ease) {
    tween::To<T>(
        camera, [&value] { return value; }, [&value](T next) { value = next; }, to, time)
        .SetEase(ease);
}

}  // namespace

void RaceCameraDirector::Start() {
    Race()._raceCameraDirector = this;
    ChangeFarClipPlane();
}

void RaceCameraDirector::ChangeFarClipPlane() {
    // A quality of 2 gives 600 metres; one outside the table throws.
    _mainCam->_farClip = static_cast<float>(_farClipPlane.at(GameSession::Instance().GetRecordedQualitySetting()));
}

// The respawn camera films from the new place while the main one is off and being moved. Reac
// swaps them back 0.05 s later.
void RaceCameraDirector::SetupPlayerBike(Object& playerFocusPoint) {
    _camRespawn->SetActive(true).SetPosition(playerFocusPoint.Position());
    _mainCam->Owner().SetActive(false).SetPosition(playerFocusPoint.Position());
    _mainCam->_follow = _mainCam->_lookAt = playerFocusPoint;
    Invoke("Reac", &RaceCameraDirector::Reac, 0.05f);
}

void RaceCameraDirector::Reac() {
    SwitchOn(_mainCam, true);
    _camRespawn->SetActive(false);
}

void RaceCameraDirector::ResetGame() {
    // Left pending, it would switch off the camera of the next life.
    CancelInvoke(&RaceCameraDirector::DesactiveCamMain);
    if (_groupActivated) {
        DesactivateGroup();
        _mainCam->_follow = _mainCam->_lookAt = nullptr;
        _targetGroup->Owner().SetActive(false);
    }
    // Comes after DesactivateGroup, which takes one off the count.
    _followers = 0;
    for (TargetGroup::Target& target : _targetGroup->_targets) target.object = nullptr;
    SwitchOn(_mainCam, true);
    SwitchOn(_finalLineCam, false);
    ShakeCamera(0);
}

void RaceCameraDirector::AccelOn(bool boost) {
    const bool wasBoosting = std::exchange(_boosting, boost);
    if (!boost) return StartChangeFOW(_accelFOW, 0.7f);
    // ShowThrottle calls this every frame, so without this return the boost's shake would start
    // afresh each time and never die down.
    if (wasBoosting) return;
    StartChangeFOW(_boostFOW, 0.7f);
    Shake(7, 1.5f);
}

void RaceCameraDirector::AccelOff() {
    StartChangeFOW(_normalFOW, 0.7f);
}

void RaceCameraDirector::BoostOff() {
    // Lets the next boost shake the camera again, and lets damage and jumps shake it meanwhile.
    _boosting = false;
    StartChangeFOW(_normalFOW, 0.4f);
}

void RaceCameraDirector::StartChangeFOW(float v, float time) {
    // Two tweens at once would fight over the same field.
    tweenerFOW.Kill();
    tweenerFOW = tween::Field(*_mainCam, &VirtualCamera::_fieldOfView, v, time);
}

void RaceCameraDirector::ShakeCamFromDamage() {
    // A weaker shake would cut short the one that the boost began.
    if (!_boosting) Shake(5, 0.2f);
}

void RaceCameraDirector::ShakeCamFromJump() {
    // The boost is tested first, so a jump during a boost does not use up the free shake. Once
    // used, it comes back after 2 seconds.
    if (_boosting || !std::exchange(_shakeJumpFree, false)) return;
    Shake(5, 0.4f);
    Invoke(
        "ShakeJumpFree", [this] { _shakeJumpFree = true; }, 2);
}

// Nearer blasts shake harder: with a maximum of 13, a blast 3 metres away gives 13 - 3 = 10.
// Beyond 13 metres, or for a negative distance, a faint 0.5 is left.
void RaceCameraDirector::ExplosionShake(float distImpact) {
    const bool isNear = distImpact >= 0 && distImpact <= _maxShakeExplosion;
    Shake(isNear ? _maxShakeExplosion - distImpact : 0.5f, 1);
}

// Starts at full strength and fades to nothing over the given seconds, in place of any shake still
// running.
void RaceCameraDirector::Shake(float strength, float seconds) {
    tweenerShake.Kill();
    tweenerShake = tween::Float(*this, strength, 0, seconds, [this](float v) { ShakeCamera(v); });
}

void RaceCameraDirector::ShakeCamera(float v) {
    _mainCam->_noise.amplitudeGain = v;
    _mainCam->_noise.frequencyGain = 2 * v;
}

void RaceCameraDirector::CrashPlayer(Object& target) {
    if (_groupActivated) {
        // DesactivateGroup alone would keep the group camera on for the length of a hand-over; the
        // second call puts it off at once.
        DesactivateGroup();
        DesactiveCamGroup();
    }
    // The camera follows a copy of the place, not the rider, so it stays put while it turns to
    // watch the body.
    _emptyTarget->SetPosition(target.Position());
    _mainCam->_follow = _emptyTarget;
    _mainCam->_lookAt = target;
    _mainCam->_body.followOffset = _crashCamPosition;
}

void RaceCameraDirector::ZoomOnThis(Object& t) {
    _mainCam->_follow = _mainCam->_lookAt = t;
}

void RaceCameraDirector::ActivateFinalLineCam() {
    _finalLineCam->_lookAt = FindWithTag(tags::Bike);
    SwitchOn(_mainCam, false);
    SwitchOn(_finalLineCam, true);
    _uiManager->ShowStartRaceButton(false);
}

void RaceCameraDirector::ActivateGroup(Object& player, Object& t) {
    std::vector<TargetGroup::Target>& targets = _targetGroup->_targets;
    // Only the pursuer that opens the group sets up the player and the camera; later ones just
    // join.
    if (!std::exchange(_groupActivated, true)) {
        // A pursuer that joins while the last one's hand-back is pending keeps the group camera.
        CancelInvoke(&RaceCameraDirector::DesactiveCamGroup);
        targets.at(0) = {player, 1};
        _targetGroup->Owner().SetActive(true);
        SwitchOn(_groupCam, true);
        _followers = 0;
    }
    // Slot 0 is the player's, so the first pursuer goes into slot 1. The list must already have
    // the slot, or at() throws.
    targets.at(++_followers) = {t, PursuerWeight};
    // The main camera stays on until the group camera has taken over.
    Invoke("DesactiveCamMain", &RaceCameraDirector::DesactiveCamMain, HandOverTime);
}

void RaceCameraDirector::DesactivateGroup() {
    // A pursuer that gives up within the hand-over would have the main camera switched off after it came back.
    CancelInvoke(&RaceCameraDirector::DesactiveCamMain);
    SwitchOn(_mainCam, true);
    // The group camera likewise stays on while the main one takes over.
    Invoke("DesactiveCamGroup", &RaceCameraDirector::DesactiveCamGroup, HandOverTime);
    RemoveEnemyFromGroup();
}

void RaceCameraDirector::RemoveEnemyFromGroup() {
    _groupActivated = false;
    --_followers;
}

void RaceCameraDirector::DesactiveCamGroup() {
    // Past the finish the final-line camera keeps the view.
    if (!_finalLineCam->IsActiveAndEnabled()) SwitchOn(_mainCam, true);
    SwitchOn(_groupCam, false);
}

void RaceCameraDirector::DesactiveCamMain() {
    SwitchOn(_mainCam, false);
}

void RaceCameraDirector::SwapToFixedCam(Object& camFixGo, bool lookAtBike) {
    // Without lookAtBike the fixed camera keeps whatever aim it already has.
    if (lookAtBike) camFixGo.Get<VirtualCamera>()->_lookAt = Race()._motorcycle_Controller->GetBikeTransform();
    SwitchOn(_mainCam, false);
    camFixGo.SetActive(true);
}

void RaceCameraDirector::DeSwapFromFixedCam(Object& camFixGo) {
    camFixGo.SetActive(false);
    SwitchOn(_mainCam, true);
}

// Moves the camera's offset and the aim's place on the screen together, over the same time and
// easing.
void RaceCameraDirector::NewCamSetup_main(Vec3 followOffset, Vec2 screen, float time, Ease ease) {
    Glide(*_mainCam, _mainCam->_body.followOffset, followOffset, time, ease);
    Glide(*_mainCam, _mainCam->_aim.screen, screen, time, ease);
}

void RaceCameraDirector::NewCamSetup_group(Vec3 followOffset, float time, Ease ease) {
    Glide(*_groupCam, _groupCam->_body.followOffset, followOffset, time, ease);
}

}  // namespace KQ
