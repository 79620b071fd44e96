#pragma once

#include <array>
#include <vector>

#include "engine/geometry/Color.h"
#include "game/run/BikeZone.h"

namespace engine {
class AudioSource;
class ParticleSystem;
}  // namespace engine

/// Stretches of track that change how the bike rides.
namespace KQ {

/// Gives the wheels the grip and the sounds of a kind of ground.
class TriggerChangeGroundPhysic : public BikeZone<> {
public:
    enum class GroundTypesPhysic { metal, soil, mudd, sand, asphalt, concrete, snow, ice, water, lava, wood };
    enum class GroundTypesSfx {
        metalPlate,
        metalBarrel,
        soil,
        mudd,
        sand,
        asphalt,
        concrete,
        snow,
        ice,
        water,
        lava,
        wood
    };

    static constexpr std::array PhysicNames{"metal", "soil", "mudd",  "sand", "asphalt", "concrete",
                                            "snow",  "ice",  "water", "lava", "wood"};
    static constexpr std::array SfxNames{"metalPlate", "metalBarrel", "soil", "mudd",  "sand", "asphalt",
                                         "concrete",   "snow",        "ice",  "water", "lava", "wood"};

    bool _resetGameTrigger = false;  ///< this is the ground that every respawn starts with
    GroundTypesPhysic _groundTypePhysic = GroundTypesPhysic::soil;
    GroundTypesSfx _groundTypeSfx = GroundTypesSfx::soil;

    void ChangeWheelPhysicMaterial();
    void ResetGame();

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override { ChangeWheelPhysicMaterial(); }
};

/// A stretch of crates that drags on the bike for a moment.
class BoxesSlowDownBike : public BikeZone<> {
public:
    float _timeToNormal = 1;  ///< seconds
    float _hardDrag = 3;

    void DragHardBike();
    void BackToNormal();

private:
    void OnBikeEnter(engine::Collider&) override;
};

/// A springboard.
class ProjectionForce : public BikeZone<> {
public:
    float _force = 300;  ///< newton-seconds, upwards
    engine::Ref<engine::AudioSource> _as;

private:
    void OnBikeEnter(engine::Collider&) override;
};

/// No dust rises on a lift.
class ElevatorDustWheelEnabler : public BikeZone<> {
    void OnBikeEnter(engine::Collider&) override;
    void OnBikeExit() override;
};

/// On the object of the "bike" collider.
class DustChangerOnBike : public engine::Component {
public:
    std::vector<engine::Ref<engine::ParticleSystem>> _ps;

    void Change(engine::Color color1, engine::Color color2, int rateOverTime);
};

class DustChangerZone : public BikeZone<> {
public:
    engine::Color _color1;
    engine::Color _color2;
    int _rateOverTime = 200;  ///< particles a second

private:
    void OnBikeEnter(engine::Collider& bike) override;
};

}  // namespace KQ
