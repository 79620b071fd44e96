/*
 * Reacts to the bike or an enemy entering a volume: it ends the attempt, crashes the bike with a
 * tip, shifts the rider to another depth, opens a lesson or logs an event. The zones keep no link
 * to each other and reach the display and the bike through Race(). Only the lesson zone remembers
 * earlier visits, by its counter.
 */
#include "game/run/RunZones.h"

#include "engine/anim/Tween.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/TargetIndicator.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "game/services/GameAnalitycs.h"
#include "game/text/Lang.h"

namespace KQ {
using namespace engine;

namespace {

// Writes only the depth and takes the other two coordinates afresh at each step, so the object
// keeps riding while it changes lane.
Tween MoveDepth(Object& object, float z, float seconds) {
    const auto read = [&object] { return object.Position().z; };
    const auto write = [&object](float depth) { object.SetPosition({Vec2(object.Position()), depth}); };
    return tween::To<float>(object, read, write, z, seconds).InPhysicsStep();
}

}  // namespace

void TriggerGameOver::OnTriggerEnter(Collider& other) {
    // Each tag counts only with its own flag; with both off, the zone does nothing.
    if ((_triggerOnBike && other.HasTag(tags::Bike)) || (_triggerOnEnemy && other.HasTag(tags::Enemy))) GameOver();
}

void TriggerGameOver::GameOver() {
    Race()._uiManager->ShowCrashScreen(true, Tr(_gameoverMessageId));
}

void CrashBikeWithTips::OnBikeEnter(Collider&) {
    Race()._motorcycle_Controller->CrashBike(Tr(_tipsId));
}

// While the bike is affected, enemies pass through unmoved, even with their own flag set.
void DepthJump::OnTriggerEnter(Collider& other) {
    if (_bikeAffected) {
        if (other.HasTag(tags::Bike))
            MoveDepth(Race()._motorcycle_Controller->Owner(), _depthZToGo, _transitionDuration);
    } else if (_enemyAffected && other.HasTag(tags::Enemy)) {
        MoveDepth(other.Owner(), _depthZToGo, _transitionDuration).SetEase(Ease::InOutSine);
    }
}

void TutorialSlowdown::Start() {
    // A lesson's picture is photographed from models, which would stop the ride for a frame or two when the popup
    // opens; the mission's loading hides it.
    const bool hasOwn = GameDatas::Instance().HasTutorialIllustration(_tutorialRaceTuto);
    if (_specialImage == SpecialImage::none && !hasOwn) return;
    // Built from the same id and image name that ShowTutorialPopup hands to the display.
    const std::string sprite = TutorialIllustration(_tutorialRaceTuto, SpecialImageName());
    if (Resources<const Texture>::Has(sprite)) Resources<const Texture>::Load(sprite);
}

std::string TutorialSlowdown::SpecialImageName() const {
    return _specialImage == SpecialImage::none ? "none" : "SpyGirlAssistant";
}

void TutorialSlowdown::OnBikeEnter(Collider&) {
    // A crashed bike doesn't use up a one-time lesson, since only a popup shown raises the
    // counter.
    if (Motorcycle_Controller::crashed || (_repeatEvery == Repeat::oneTime && _triggeredTimes > 0)) return;
    ShowTutorialPopup();
}

void TutorialSlowdown::ShowTutorialPopup() {
    UiManager& display = *Race()._uiManager;
    display.RecordTutorialid(_tutorialRaceTuto, SpecialImageName());
    display.ShowTutorialPopup(true);
    _targetIndicator->SetEnabled(false);
    ++_triggeredTimes;
}

void RecordEventTrigger::OnBikeEnter(Collider&) {
    const std::string& missionId = GameSession::Instance().GetActualMissionId();
    // Mission "7" with trigger "2" gives "MissionPositionReached_7_2"; every entry logs again.
    GameAnalitycs::Instance().LogEvent("MissionPositionReached_" + missionId + "_" + _triggerId, "", "");
}

}  // namespace KQ
