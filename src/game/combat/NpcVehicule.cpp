/*
 * Moves scripted vehicles by tweens instead of forces. A trigger volume waits for the bike or for
 * one particular vehicle, then starts a move, a turn or both towards marker objects. The reset
 * ends the tweens and restores the original pose.
 */
#include "game/combat/NpcVehicule.h"

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/core/Tags.h"
#include "game/decor/Alarms.h"

namespace KQ {
using namespace engine;

void NpcVehicule::Trigger(Vec3 endPosition, float seqTime, Ease ease) {
    StartSequenceMove(endPosition, seqTime, ease);
    if (_startAs) _startAs->Play();
    if (_gyro) _gyro->StartGyro();
}

void NpcVehicule::Trigger(Quat endQuaternion, float seqTime, Ease ease) {
    StartSequenceRotate(endQuaternion, seqTime, ease);
}

void NpcVehicule::StartSequenceMove(Vec3 endPosition, float seqTime, Ease ease) {
    tween::Move(Owner(), endPosition, seqTime).SetEase(ease).InPhysicsStep();
}

void NpcVehicule::StartSequenceRotate(Quat endQuaternion, float seqTime, Ease ease) {
    tween::Rotate(Owner(), endQuaternion, seqTime).SetEase(ease).InPhysicsStep();
}

void NpcVehicule::PlayCollisionSfx() {
    if (_collisionAs) _collisionAs->Play();
}

void NpcVehicule::ResetGame() {
    // Must precede the pose, or a running tween would carry the vehicle off again.
    tween::Kill(Owner());
    Owner().SetWorldPose(_originalPose);
    if (_startAs) _startAs->Stop();
    if (_gyro) _gyro->StopGyro();
}

void NpcVehiculeTrigger::OnTriggerEnter(Collider& other) {
    const bool isForPlayer = _concernedVehicle == ConcernedVehicle::PLAYER;
    // For the player the tag decides; otherwise only the attached vehicle's own object counts.
    if (isForPlayer ? !other.HasTag(tags::Bike) : _attachedVehicle != &other.Owner()) return;
    if (_move) _npcVehicule->Trigger(_endPosition->Position(), _seqTime, _ease);
    // Runs alongside the move for the same time. A trigger that only turns the vehicle starts
    // neither sound nor light.
    if (_rotate) _npcVehicule->StartSequenceRotate(_endRotation->Rotation(), _seqTime, _ease);
}

}  // namespace KQ
