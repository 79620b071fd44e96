/*
 * Translates physics contacts into calls on the controller, the hit manager and the rider's pose.
 * The wheel base class sorts contacts by tag and counts the ground ones, while its subclasses
 * decide what being on the ground means for the front or rear wheel.
 */
#include "game/bike/BikeSensors.h"

#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/core/Tags.h"
#include "game/hazards/Floors.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void WheelDetection::OnCollisionEnter(const Collision& collision) {
    if (collision.other.HasTag(tags::Ground)) {
        // Counting carries a wheel across the seam between two pieces of ground: entering A and B
        // gives 2, leaving A gives 1, and only leaving B gives 0 and reports the wheel as
        // airborne.
        ++_countTriggers;
        SetOnGround(true);
    } else if (collision.other.HasTag(tags::KillObject)) {
        Race()._bikeHitManager->ComputeDamages(BikeHitManager::Lethal);
    } else if (collision.other.HasTag(tags::KillAttraction)) {
        HoleAttraction& hole = *collision.other.Owner().Get<HoleAttraction>();
        if (hole.IsTriggered()) return;
        hole.DisableMeshCollider();
        Race()._motorcycle_Controller->CrashBikeAttraction();
    }
}

void WheelDetection::OnCollisionExit(const Collision& collision) {
    // The tag is tested first, so leaving anything but ground does not touch the count.
    if (collision.other.HasTag(tags::Ground) && --_countTriggers == 0) SetOnGround(false);
}

void FrontWheelDetection::SetOnGround(bool onGround) {
    _motorcycle_Controller->SetFrontWheelOnGround(onGround);
}

void RearWheelDetection::SetupCharacterIk(CharacterIk& characterIk) {
    _characterIk = characterIk;
}

void RearWheelDetection::SetOnGround(bool onGround) {
    _motorcycle_Controller->SetOnGround(onGround);
    // Runs at each new piece of ground, not only after a jump.
    if (onGround) _characterIk->GroundReception();
}

void GroundSparkDetector::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tags::Ground)) SparkBottom();
}

void GroundSparkDetector::SparkBottom() {
    if (_sparkBottom) _sparkBottom->Play();
}

void CrashTrigger::OnTriggerEnter(Collider& other) {
    // After the first crash this trigger stays silent, for excitement zones too.
    if (_crashed) return;
    if (other.HasTag(tags::Ground) || other.HasTag(tags::KillZone)) {
        _motorcycle_Controller->CrashBike("");
        _crashed = true;
    } else if (other.HasTag(tags::ExcitementZone)) {
        _motorcycle_Controller->PlayExcitementVoice();
    }
}

}  // namespace KQ
