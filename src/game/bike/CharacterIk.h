#pragma once

#include "game/bike/OutfitWearer.h"

namespace engine {
class Animator;
class MultiPositionConstraint;
}  // namespace engine

namespace KQ {

class EnemyHealth;
class PlayerWeapon;

/// Keeps the rider's hands on the grips and feet on the pegs, shifts the body with the controls, and aims the weapon.
class CharacterIk : public OutfitWearer {
public:
    /// The order of the constraint's sources.
    enum Source { LeanBack, LeanFront, Reception, SourceCount };

    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::MultiPositionConstraint> _multiPositionConstraint;  ///< moves the hips
    /// Draws the goal of the aiming hand, which it constrains, from the grip towards its one source, the target.
    engine::Ref<engine::MultiPositionConstraint> _multiPositionConstraint_handAim;
    engine::Ref<engine::Object> _lookFrontTarget;
    float _animTime = 0.5f;  ///< seconds from one pose to the next

    /// One for each category, in the left hand and hidden: the origin is the grip, +x the barrel and +y its top.
    engine::Ref<engine::Object> _weaponPistol;
    engine::Ref<engine::Object> _weaponSubmachine;
    engine::Ref<engine::Object> _weaponRiffle;
    engine::Ref<engine::Object> _weaponShotgun;
    engine::Ref<engine::Object> _weaponLauncher;

    /// Takes the middle of each grip and the top of each peg; only their positions count. Left is the far side, +z.
    void SetupIkPoints(engine::Object& leftHand, engine::Object& rightHand, engine::Object& leftFoot,
                       engine::Object& rightFoot);
    void SetupBackPackAndHelmet();
    void SetupWeapon();
    engine::Ref<engine::Object> GetWeaponCarried() const { return _weaponCarried; }

    void ChangeStateCheck(bool isGrounded, bool isAccel, bool isBraking, bool isLeanBack, bool isLeanFront);
    /// The crouch of a landing.
    void GroundReception();

    void ActionObjectEnterInContact_fire(engine::Object& target, engine::Ref<EnemyHealth> enemyHealth);
    void ActionObjectExitContact_fire();

    // The steps of the tweens.
    void UpdateWeight(float v);
    void UpdateLeanBack(float v);
    void UpdateLeanFront(float v);
    void UpdateReception(float v);
    void ReceptionBackState(float v);
    void Update_lookWeight(float v) { _lookWeight = v; }
    void Update_leftHandWeight(float v) { _leftHandWeight = v; }
    /// How far the aiming hand goes from the grip towards the target: 1 as the template has it, and nothing changes it.
    void UpdateAim(float v);

private:
    struct Controls {
        bool isGrounded = false;
        bool isAccel = false;
        bool isBraking = false;
        bool isLeanBack = false;
        bool isLeanFront = false;
    };

    void Start() override;
    void Update() override;

    void ShiftWeight();
    void OnAnimatorIk();
    float& WeightOf(Source source) const;
    engine::Ref<engine::Object> LookedAt() const { return _target ? _target : _lookFrontTarget; }
    void Glide(void (CharacterIk::*step)(float), float from, float to, float seconds);

    engine::Ref<engine::Object> _leftHand;
    engine::Ref<engine::Object> _rightHand;
    engine::Ref<engine::Object> _leftFoot;
    engine::Ref<engine::Object> _rightFoot;
    engine::Ref<engine::Object> _target;  ///< without one the rider looks at `_lookFrontTarget`
    engine::Ref<engine::Object> _weaponCarried;
    engine::Ref<PlayerWeapon> _playerWeapon;
    Controls _controls;
    bool _actionFire = false;
    float _lookWeight = 0;
    float _leftHandWeight = 1;
};

}  // namespace KQ
