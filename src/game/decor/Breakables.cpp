/*
 * Bursts an obstacle into pieces when the bike enters and puts it together again on reset. The
 * master deals the damage, swaps the models and then throws its pieces from one shared centre; a
 * piece turns dynamic to fly and kinematic again at the pose recorded in Awake. AssignTarget has
 * to come before a hit on an obstacle that deals damage.
 */
#include "game/decor/Breakables.h"

#include "engine/anim/Tween.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Random.h"
#include "engine/ui/TargetIndicator.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/decor/Switching.h"

namespace KQ {
using namespace engine;

void BrokenElementsReplace::Awake() {
    _original = Owner().WorldPose();
    _rb = Owner().Get<Rigidbody>();
}

void BrokenElementsReplace::DoCollision(Vec3 center) {
    constexpr float Radius = 5, Upwards = 1;
    // The body has to leave its kinematic state first, because forces do not move a kinematic one.
    _rb->SetKinematic(false);
    _rb->SetUseGravity(true);
    _rb->AddExplosionForce(_exploForce, center, Radius, Upwards);
    if (_as) PlayThisSound();
}

void BrokenElementsReplace::PlayThisSound() {
    _as->_pitch = Random().Range(0.7f, 1.3f);
    _as->Play();
}

void BrokenElementsReplace::ResetGame() {
    if (!_rb) return;  // never woken, so still whole
    _rb->SetKinematic(true);
    _rb->SetUseGravity(false);
    Owner().SetWorldPose(_original);
}

void BrokenElementsMaster::AssignTarget(BikeHitManager& bikeHitManager, Motorcycle_Controller& controller) {
    _bikeHitManager = bikeHitManager;
    _motorcycle_Controller = controller;
}

void BrokenElementsMaster::OnBikeEnter(Collider&) {
    // Stays off until ResetGame, so one ride through bursts the obstacle and hurts the rider once.
    _bc->SetEnabled(false);
    DoCollision();
}

void BrokenElementsMaster::DoCollision() {
    if (_damage > 0 && _motorcycle_Controller->IsFrontWheelOnGround()) _bikeHitManager->TakeDamage(_damage);
    Show(_whole, false);
    // Comes before the loop: pieces under a sleeping parent fetch their body in Awake, and
    // DoCollision uses it.
    Show(_broken, true);
    for (const auto& piece : _brokenElementsReplaces) piece->DoCollision(_explosionCenter->Position());
    Play(_as);
    _targetIndicator->SetEnabled(false);
}

void BrokenElementsMaster::ResetGame() {
    _bc->SetEnabled(true);
    for (const auto& piece : _brokenElementsReplaces) piece->ResetGame();
    Show(_whole, true);
    Show(_broken, false);
    _targetIndicator->SetEnabled(true);
}

void DestructibleObjectColorAnimation::Start() {
    const MaterialPtr material = _mesh->OwnMaterial();
    material->emissionOn = true;
    // The glow climbs from black to `_brightColor` in one second and falls back in the next.
    tween::Float(*this, 0, 1, 1,
                 [this, material](float share) { material->emission = Lerp(Black, _brightColor, share); })
        .SetEase(Ease::InOutSine)
        .Loops(Tween::Forever, LoopType::Yoyo);
}

}  // namespace KQ
