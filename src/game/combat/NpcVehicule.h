#pragma once

#include "engine/anim/Ease.h"
#include "engine/scene/Object.h"
#include "game/run/Resettable.h"

namespace engine {
class AudioSource;
}

namespace KQ {

class Gyrophare;

/// Traffic: a vehicle that moves or turns on cue.
class NpcVehicule : public Resettable {
public:
    // Each may be unset.
    engine::Ref<engine::AudioSource> _startAs, _collisionAs;
    engine::Ref<Gyrophare> _gyro;

    /// Sets off with sound and beacon.
    void Trigger(engine::Vec3 endPosition, float seqTime, engine::Ease ease);
    void Trigger(engine::Quat endQuaternion, float seqTime, engine::Ease ease);
    void StartSequenceMove(engine::Vec3 endPosition, float seqTime, engine::Ease ease);
    void StartSequenceRotate(engine::Quat endQuaternion, float seqTime, engine::Ease ease);
    void PlayCollisionSfx();
    void ResetGame() override;

private:
    void Start() override { _originalPose = Owner().WorldPose(); }

    engine::Pose _originalPose;
};

/// The cue of a scripted vehicle. Every entry gives it anew.
class NpcVehiculeTrigger : public engine::Component {
public:
    enum class ConcernedVehicle { PLAYER, ATTACHEDVEHICLE };

    engine::Ref<NpcVehicule> _npcVehicule;
    ConcernedVehicle _concernedVehicle = ConcernedVehicle::PLAYER;  ///< whose entry counts
    engine::Ref<engine::Object> _attachedVehicle;
    bool _move = true;
    bool _rotate = false;
    engine::Ref<engine::Object> _endPosition, _endRotation;
    float _seqTime = 0;  ///< seconds
    engine::Ease _ease = engine::Ease::Linear;

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// A collider of a scripted vehicle that is heard when it hits something.
class NpcCollision : public engine::Component {
public:
    engine::Ref<NpcVehicule> _npcVehicule;

private:
    void OnCollisionEnter(const engine::Collision&) override { _npcVehicule->PlayCollisionSfx(); }
};

}  // namespace KQ
