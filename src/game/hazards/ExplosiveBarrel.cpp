/*
 * Swaps the whole barrel for its loose parts, pushes those away from its own position, and gathers
 * them again in ResetGame.
 */
#include "game/hazards/ExplosiveBarrel.h"

#include "engine/physics/Rigidbody.h"
#include "game/run/SingletonRace.h"

namespace KQ {
using namespace engine;

void ExplosiveBarrel::Start() {
    Race().Record_ExplosiveBarrel(*this);
}

void ExplosiveBarrel::OnBikeEnter(Collider&) {
    Explode();
    _triggered = true;
}

void ExplosiveBarrel::Explode() {
    constexpr float Upwards = 3;
    _barrelClean->SetActive(false);
    _barrelExploded->SetActive(true);
    ShowAndPlay(_explosion);
    for (const auto& part : _barrelExplodedPart) part->AddExplosionForce(_power, Owner().Position(), _radius, Upwards);
}

void ExplosiveBarrel::ResetGame() {
    // A barrel the bike has not hit has nothing to put back.
    if (!_triggered) return;
    _triggered = false;
    for (const auto& part : _barrelExplodedPart) {
        // Halted first, so that no part leaves its place with leftover speed.
        part->Halt();
        part->Owner().SetLocalPose({});
    }
    _barrelClean->SetActive(true);
    _barrelExploded->SetActive(false);
    Hide(_explosion);
}

}  // namespace KQ
