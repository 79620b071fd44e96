#pragma once

#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace KQ {

/// The aircraft in which a mission starts. It flies away once the bike has driven off.
class DropPlane : public BikeZone<Resettable> {
public:
    engine::Ref<engine::ParticleSystem> _clouds;
    engine::Ref<engine::AudioSource> _planeIn, _planeOut;
    engine::Ref<engine::Object> _plane;
    engine::Ref<engine::Object> _goOutPosition;
    float _goOutPositionTravelTime = 3;  ///< seconds
    engine::Ref<engine::Object> _groundFromPlane;

    void PlayInPlane();
    void PlayOutPlane();
    void HidePlane();
    /// Brings it back only for a respawn at the start.
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;

    engine::Vec3 _originalPlanePosition{0};
    bool _triggered = false;
};

}  // namespace KQ
