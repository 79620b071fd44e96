/*
 * Poses the rider in two stages. Control changes, landings and targets start tweens that move the
 * weights of the hip constraint, the gaze and the left hand. OnAnimatorIk then reads the current
 * weights and places arms, feet, shoulders and gaze from them. SetupIkPoints must supply the grips
 * and pegs first, as it also registers that callback.
 */
#include "game/bike/CharacterIk.h"

#include "engine/anim/Animator.h"
#include "engine/anim/MultiPositionConstraint.h"
#include "engine/anim/Tween.h"
#include "game/bike/RidingPose.h"
#include "game/combat/Crosshair.h"
#include "game/combat/PlayerWeapon.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"

namespace KQ {
using namespace engine;

void CharacterIk::Start() {
    UpdateWeight(0);
    UpdateLeanBack(0.1f);
    UpdateLeanFront(0.2f);
    SetupWeapon();
}

/// Before the animator poses the figure, the goal of the aiming hand starts again from the grip.
void CharacterIk::Update() {
    // There is no grip to start from until SetupIkPoints has run.
    if (!_leftHand) return;
    MultiPositionConstraint& aim = *_multiPositionConstraint_handAim;
    aim._constrained->SetPosition(_leftHand->Position());
    // Set again each frame because a fight can change or clear the target at any time.
    aim._sources.at(0).place = LookedAt();
}

void CharacterIk::SetupIkPoints(Object& leftHand, Object& rightHand, Object& leftFoot, Object& rightFoot) {
    _leftHand = leftHand;
    _rightHand = rightHand;
    _leftFoot = leftFoot;
    _rightFoot = rightFoot;
    // Registered after the four points are stored, since the callback dereferences them all.
    _animator->_onIk = [self = Ref(*this)] { self->OnAnimatorIk(); };
    SetupBackPackAndHelmet();
}

void CharacterIk::SetupBackPackAndHelmet() {
    CheckBackpack();
    CheckHelmet();
    CheckSkinColor();
}

void CharacterIk::SetupWeapon() {
    const std::string& category = CurrentBikeDatas::Instance().GetupCurrentWeaponDatas().m_category;
    const std::pair<std::string_view, Ref<Object>> weapons[] = {
        {"pistol", _weaponPistol},   {"submachine", _weaponSubmachine}, {"rifle", _weaponRiffle},
        {"shotgun", _weaponShotgun}, {"launcher", _weaponLauncher},
    };
    for (const auto& [name, weapon] : weapons) {
        // A category that matches none of the names leaves the rider without a weapon, which the
        // fire methods allow for.
        if (name == category) _weaponCarried = weapon;
    }
    if (!_weaponCarried || !Race()._uiManager) return;  // outside a mission there is nothing to shoot
    _playerWeapon = _weaponCarried->Get<PlayerWeapon>();
    Race()._uiManager->SetupFireButton(*_playerWeapon);
    Race()._crosshair->Setup(category);
    Race().SetPlayerWeapon(*_playerWeapon);
}

void CharacterIk::ChangeStateCheck(bool isGrounded, bool isAccel, bool isBraking, bool isLeanBack, bool isLeanFront) {
    _controls = {isGrounded, isAccel, isBraking, isLeanBack, isLeanFront};
    ShiftWeight();
}

void CharacterIk::ShiftWeight() {
    const auto [isGrounded, isAccel, isBraking, isLeanBack, isLeanFront] = _controls;
    // The order of the rows is their priority, and the first that applies wins. Accelerating on
    // the ground while leaning back picks the third row, so the hip weight goes to 0 and the lean
    // has no say. In the air with no lean nothing applies, and the weights keep their course.
    const struct {
        bool applies;
        float weight, leanBack, leanFront;
    } poses[] = {
        {!isGrounded && isLeanBack, 1, 1, 0},     //
        {!isGrounded && isLeanFront, 1, 1, 1},    //
        {isGrounded && isAccel, 0, 0, 0},         //
        {isGrounded && isBraking, 1, 0, 0.4f},    //
        {isGrounded && isLeanBack, 1, 1, 0.34f},  //
        {isGrounded && isLeanFront, 0.5f, 1, 1},
    };
    for (const auto& pose : poses) {
        if (!pose.applies) continue;
        // Starting from the present weight avoids a jump when the controls change halfway through
        // a glide.
        Glide(&CharacterIk::UpdateWeight, _multiPositionConstraint->_weight, pose.weight, _animTime);
        Glide(&CharacterIk::UpdateLeanBack, WeightOf(LeanBack), pose.leanBack, _animTime);
        Glide(&CharacterIk::UpdateLeanFront, WeightOf(LeanFront), pose.leanFront, _animTime);
        return;
    }
}

void CharacterIk::GroundReception() {
    Glide(&CharacterIk::UpdateWeight, _multiPositionConstraint->_weight, 1, _animTime);
    // With the default _animTime of 0.5 the crouch takes 0.1 seconds to go down and, from
    // UpdateReception, 0.2 to come back up.
    Glide(&CharacterIk::UpdateReception, WeightOf(Reception), 1, _animTime * 0.2f);
}

void CharacterIk::ActionObjectEnterInContact_fire(Object& target, Ref<EnemyHealth> enemyHealth) {
    _actionFire = true;
    _target = target;
    if (_weaponCarried) _weaponCarried->SetActive(true);
    if (_playerWeapon) _playerWeapon->SetupEnemyHealth(enemyHealth);
    Glide(&CharacterIk::Update_lookWeight, _lookWeight, 1, 1);
    // Starts from 0 rather than the present weight, so the hand eases into its new goal. Leaving
    // the fight does the same for the way back to the grip.
    Glide(&CharacterIk::Update_leftHandWeight, 0, 1, 0.5f);
}

void CharacterIk::ActionObjectExitContact_fire() {
    _actionFire = false;
    // LookedAt falls back to the front target at once, while the look weight takes 0.3 seconds to
    // fade.
    _target = nullptr;
    if (_playerWeapon) _playerWeapon->StopFiring();
    if (_weaponCarried) _weaponCarried->SetActive(false);
    Glide(&CharacterIk::Update_lookWeight, _lookWeight, 0, 0.3f);
    Glide(&CharacterIk::Update_leftHandWeight, 0, 1, 0.7f);
}

void CharacterIk::UpdateWeight(float v) {
    _multiPositionConstraint->_weight = v;
}

void CharacterIk::UpdateAim(float v) {
    _multiPositionConstraint_handAim->_weight = v;
}

void CharacterIk::UpdateLeanBack(float v) {
    WeightOf(LeanBack) = v;
}

void CharacterIk::UpdateLeanFront(float v) {
    WeightOf(LeanFront) = v;
}

void CharacterIk::UpdateReception(float v) {
    WeightOf(Reception) = v;
    // Only the end of the crouch goes further: it restores the pose for the latest controls and
    // starts the rise. The rise uses ReceptionBackState because this method, given the 1 it starts
    // from, would begin it again.
    if (v < 1) return;
    ShiftWeight();
    Glide(&CharacterIk::ReceptionBackState, 1, 0, _animTime * 0.4f);
}

void CharacterIk::ReceptionBackState(float v) {
    WeightOf(Reception) = v;
}

void CharacterIk::OnAnimatorIk() {
    if (!IsEnabled()) return;
    // The arms straighten as the rider hangs back, and fold in a dive over the bars or a landing.
    const float shift = 0.16f * WeightOf(LeanBack) - 0.24f * WeightOf(LeanFront);
    // Leaning fully back at full weight adds 0.16 to the relaxed stretch. With both leans at 1, as
    // in a forward lean in the air, the shift is 0.16 - 0.24 = -0.08. A full landing crouch takes
    // off another 0.2, whatever the hip weight.
    const float armStretch = RelaxedArms + shift * _multiPositionConstraint->_weight - 0.2f * WeightOf(Reception);
    HoldOn(*_animator, {_leftHand->Position(), _rightHand->Position(), _leftFoot->Position(), _rightFoot->Position()},
           armStretch);

    const Vec3 target = LookedAt()->Position();
    TurnShoulders(*_animator, target, _lookWeight);
    _animator->_lookPosition = target;
    _animator->_lookWeight = _lookWeight;
    _animator->_leftHand.weight = _leftHandWeight;
    // Comes after HoldOn, which was given the grip as the left hand's place, so that the aim has
    // the last word during a fight.
    if (_actionFire) AimLeftHand(*_animator, _multiPositionConstraint_handAim->_constrained->Position(), target);
}

float& CharacterIk::WeightOf(Source source) const {
    // Returns a reference into the constraint itself, so the Update steps write through it and the
    // glides read their start from it. The sources must follow the order of the Source enum.
    return _multiPositionConstraint->_sources.at(source).weight;
}

void CharacterIk::Glide(void (CharacterIk::*step)(float), float from, float to, float seconds) {
    // Each tween value goes through a member function, so a step can do more than store it, as
    // UpdateReception does.
    tween::Float(*this, from, to, seconds, [this, step](float v) { (this->*step)(v); });
}

}  // namespace KQ
