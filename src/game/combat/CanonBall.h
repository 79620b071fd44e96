#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace KQ {

class BikeHitManager;
class Motorcycle_Controller;

/// A pooled missile. Its arc ends on the ground beside the bike, wherever that goes; only a lifted front wheel escapes
/// it.
class CanonBall : public engine::Component {
public:
    static constexpr float BlastRadius = 10;  ///< metres

    float _selfDestructionTime = 60;  ///< seconds

    /// The effect of its impact is in the pool `projectileId` + "_impact".
    void Setup(const std::string& projectileId, BikeHitManager& bikeHitManager,
               Motorcycle_Controller& motorcycle_Controller);
    /// Negative once it has passed the end of its arc.
    float SecondsToImpact() const { return 1 / speedToDistance - flightTimer; }

private:
    void Update() override;
    void HitGround(engine::Vec3 v);
    void CancelMissile();

    std::string _poolName;
    engine::Ref<BikeHitManager> _bikeHitManager;
    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;
    engine::Ref<engine::Object> _target;
    engine::Vec3 startPoint{0};
    float _height = 0;          ///< of the arc above its chord
    float speedToDistance = 1;  ///< share of the arc a second
    float flightTimer = 0;
};

namespace MathParabola {

/// Rises `height` above the chord halfway. Past a `t` of 1 it goes on beyond the end, and down.
engine::Vec3 Parabola(engine::Vec3 start, engine::Vec3 end, float height, float t);

}  // namespace MathParabola
}  // namespace KQ
