#pragma once

#include <vector>

#include "engine/geometry/Color.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class AudioSource;
class MeshRenderer;
class Rigidbody;
class TargetIndicator;
}  // namespace engine

namespace KQ {

class BikeHitManager;
class Motorcycle_Controller;

/// One piece of a breakable obstacle, on a kinematic body.
class BrokenElementsReplace : public engine::Component {
public:
    engine::Ref<engine::AudioSource> _as;  ///< may be unset
    float _exploForce = 500;               ///< newtons, for one step

    void DoCollision(engine::Vec3 center);
    void PlayThisSound();
    void ResetGame();

private:
    void Awake() override;

    engine::Ref<engine::Rigidbody> _rb;
    engine::Pose _original;  ///< in the world
};

/// An obstacle that bursts when the bike rides into it. It hurts unless the front wheel is up.
class BrokenElementsMaster : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Collider> _bc;
    std::vector<engine::Ref<BrokenElementsReplace>> _brokenElementsReplaces;
    engine::Ref<engine::AudioSource> _as;  ///< may be unset
    engine::Ref<engine::Object> _explosionCenter;
    float _damage = 0;
    engine::Ref<engine::TargetIndicator> _targetIndicator;
    /// If set, one model stands in for the pieces, whose parent sleeps until they fly.
    engine::Ref<engine::Object> _whole, _broken;

    void AssignTarget(BikeHitManager& bikeHitManager, Motorcycle_Controller& controller);
    void DoCollision();
    void ResetGame() override;

private:
    void OnBikeEnter(engine::Collider&) override;

    engine::Ref<BikeHitManager> _bikeHitManager;
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;
};

/// Makes what can be destroyed throb with light.
class DestructibleObjectColorAnimation : public engine::Component {
public:
    engine::Ref<engine::MeshRenderer> _mesh;
    engine::Color _brightColor;

private:
    void Start() override;
};

}  // namespace KQ
