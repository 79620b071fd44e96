/*
 * Runs the two kinds of objective that the bike rides into. At a station, entering the zone offers
 * the action button, holding it adds up time in repeated steps, and a full bar leads to
 * ActionSuccess, which on a sabotage station also starts a countdown to the explosion. SetComplete
 * switches a station between open and done, and ResetGame uses it to open the station again. The
 * jump needs no button: entering it is the success. Both share the marker and the radar tag of
 * MarkedObjective.
 */
#include "game/run/MainObjectiveObject.h"

#include <fmt/format.h>

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TargetIndicator.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/catalogue/GameDatas.h"
#include "game/decor/DoorSystem.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManager.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

namespace {

constexpr float LoweredStatus = -1;  ///< its local y

}  // namespace

void ExplosiveObjective::PlayExplosion() {
    ShowAndPlay(_explosionFx);
    _explosionSfx->Play();
}

template <class Base>
void MarkedObjective<Base>::PlaceTagOnScreen() {
    _tag = Instantiate("UI/TagOnRadar", Placement{.parent = _tagsHolder});
    this->Invoke("PositionTag", &MarkedObjective::PositionTag, 1);
}

// Needs the tag that PlaceTagOnScreen makes, so that call has to come first.
template <class Base>
void MarkedObjective<Base>::PositionTag() {
    _tag->SetLocalPosition({Race()._uiManager->GetXpositionOnRadar(this->Owner().Position()), 0, 0});
}

template <class Base>
void MarkedObjective<Base>::ShowMarks(bool show) {
    _targetIndicator->SetEnabled(show);
    Show(_tag, show);
}

// The template's bodies are in this file, so each base in use is instantiated here; a further base
// needs its own line, or it won't link.
template class MarkedObjective<Resettable>;
template class MarkedObjective<ObjectiveTarget>;

void MainObjectiveObject::Start() {
    PlaceTagOnScreen();
    if (_updatePositionOnRadar) SetupUpdatePositionOnRadar();
    // An elimination station gets its tag but no texts, so both names stay empty.
    if (mainObjective == MainObjective::eliminationAction) return;
    _mainObjectiveSuccessName = GameDatas::Instance().GetMainObjectiveNameSuccessByMission();
    _mainObjectiveStatusName = GameDatas::Instance().GetMainObjectiveNameStatusByMission();
}

void MainObjectiveObject::SetupUpdatePositionOnRadar() {
    InvokeRepeating("PositionTag", &MarkedObjective::PositionTag, 0, _updateFreq);
}

void MainObjectiveObject::OnBikeEnter(Collider&) {
    Race()._uiManager->ShowButtonAction(true, this);
    Race()._soundManager->MainObjectiveArriving();
}

// Leaving the zone counts as letting go of the button, so progress can't go on without the bike.
void MainObjectiveObject::OnBikeExit() {
    Race()._uiManager->ShowButtonAction(false, nullptr);
    ActionButtonUp();
}

void MainObjectiveObject::ActionButtonDown() {
    // The first step comes at once and each adds _stepTime: with 5 s to fill and steps of 0.1 s,
    // it takes about 50 steps.
    InvokeRepeating("ProgressAction", &MainObjectiveObject::ProgressAction, 0, _stepTime);
    Race()._soundManager->MainObjectiveInstalling(true);
    _statusTf->_text = _mainObjectiveStatusName;
    RaiseStatus();
}

// Stops the steps but keeps the time held so far, so the next press goes on from there; only
// ResetGame sets it back to 0.
void MainObjectiveObject::ActionButtonUp() {
    CancelInvoke();
    // The button is also released when the scene ends.
    if (const auto sounds = Race()._soundManager) sounds->MainObjectiveInstalling(false);
}

void MainObjectiveObject::UpdateMainObjectiveCounter(float v) {
    _actionProgressCounter->_fillAmount = v;
}

void MainObjectiveObject::ProgressAction() {
    _timeCurrentProgression += _stepTime;
    UpdateMainObjectiveCounter(_timeCurrentProgression / _timeToSuccess);
    if (_timeCurrentProgression >= _timeToSuccess) ActionSuccess();
}

void MainObjectiveObject::ActionSuccess() {
    Race()._scoreAndReward->RecordMainObjective();
    Race()._uiManager->ShowButtonAction(false, nullptr);
    // Cancels the repeating step that led here, so the success is recorded once, and switches off
    // the collider.
    SetComplete(true);
    Race()._soundManager->MainObjectiveInstallationSuccess();
    Race()._soundManager->MainObjectiveInstalling(false);
    // A charge still needs the status label for its countdown; the other kinds are finished with
    // it.
    if (mainObjective == MainObjective::sabotageAction) {
        StartCharge();
    } else {
        HideStatus();
    }
    Race()._uiManager->TopMessaging(_mainObjectiveSuccessName);
    if (_doorSystemLinkedToSuccess) _doorSystemLinkedToSuccess->OpenDoor();
}

void MainObjectiveObject::SetComplete(bool complete) {
    _progressComplete = complete;
    CancelInvoke();
    _barHolder->SetActive(!complete);
    ShowMarks(!complete);
    _bc->SetEnabled(!complete);
    // The argument says whether to show the objects, not whether to hide them: a completed station
    // passes false here and true below.
    HideObectsWhenActivated(!complete);
    ShowObectsWhenActivated(complete);
}

void MainObjectiveObject::RaiseStatus() {
    // Ends a rise still under way and puts the label back at its lowered height, so that each rise
    // starts from there.
    HideStatus();
    tween::MoveLocalY(_statusTf->Owner().SetActive(true), 0, 0.6f).SetEase(Ease::OutBack);
}

void MainObjectiveObject::HideStatus() {
    Object& status = _statusTf->Owner().SetActive(false);
    tween::Kill(status);
    status.SetLocalPosition({status.LocalPosition().x, LoweredStatus, status.LocalPosition().z});
}

void MainObjectiveObject::StartCharge() {
    // The value falls from the charge time to 0 in just as many seconds, and linearly, so it is
    // the time left: with 5 s, the label reads 3.0 after 2 s. The tween belongs to this component,
    // which lets ResetGame stop it.
    tween::Float(*this, _explosionChargeTime, 0, _explosionChargeTime, [this](float v) {
        ExplosiveCountdown(v);
    }).SetEase(Ease::Linear);
    RaiseStatus();
    Play(_beepBomb);
}

void MainObjectiveObject::ExplosiveCountdown(float v) {
    _statusTf->_text = fmt::format("<#FF5400><size=200>{:.1f}</size></color>", v);
    // The flag keeps the charge from exploding twice should the tween report 0 more than once.
    if (v <= 0 && !_exploded) ExplodeCharge();
}

void MainObjectiveObject::ExplodeCharge() {
    _explosiveObjective->PlayExplosion();
    _exploded = true;
    Stop(_beepBomb);
    HideStatus();
    Race()._raceCameraDirector->ExplosionShake(3);
}

void MainObjectiveObject::ResetGame() {
    if (!Owner().IsActiveInHierarchy()) return;
    tween::Kill(*this);  // a charge's countdown
    _timeCurrentProgression = 0;
    UpdateMainObjectiveCounter(0);
    SetComplete(false);
    HideStatus();
    _exploded = false;
    // A countdown killed above never reaches ExplodeCharge, which would have silenced the beep.
    Stop(_beepBomb);
    if (_explosiveObjective) Hide(_explosiveObjective->_explosionFx);
}

void MainObjectiveObjectExtremJump::Start() {
    Race().Record_MainObjectiveObjectExtremJump(*this);
    PlaceTagOnScreen();
}

void MainObjectiveObjectExtremJump::OnBikeEnter(Collider&) {
    // Further passes do nothing until ResetGame clears the flag.
    if (!std::exchange(_triggered, true)) ActionSuccess();
}

void MainObjectiveObjectExtremJump::ActionSuccess() {
    if (!std::exchange(_objectiveDone, true)) Race()._scoreAndReward->RecordMainObjective();
    Race()._uiManager->TopMessaging(Tr("extremJump_success"));
    CancelInvoke();
    ShowMarks(false);
    Race()._soundManager->ExtremJumpSuccess();
}

// Does nothing once the jump is done, so for a fresh run ResetObjectiveDone has to come first;
// otherwise _triggered stays set and the jump can't count again.
void MainObjectiveObjectExtremJump::ResetGame() {
    if (_objectiveDone) return;
    _triggered = false;
    ShowMarks(true);
}

}  // namespace KQ
