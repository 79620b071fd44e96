/*
 * Declares a zone that starts a timed camera switch on the bike's entry and ends it early on a
 * reset, through the same method as the timer.
 */
#pragma once

#include "engine/anim/Ease.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace engine {
class VirtualCamera;
}

namespace KQ {

/// Hands the picture to a travelling camera for a while.
class CinematicBreakAction : public BikeZone<Resettable> {
public:
    engine::Ref<engine::Object> _endPosition;
    float _travelTime = 2;  ///< seconds
    // Seconds, counted from the start of the cinematic, not from the end of the travel.
    float _cinematicTime = 2;
    engine::Ease _ease = engine::Ease::Linear;
    engine::Ref<engine::VirtualCamera> _virtualCamera_main, _virtualCamera_cinematic;

    void StartCinematic();
    void StopCinematic();
    void ResetGame() override { StopCinematic(); }

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override { StartCinematic(); }
};

}  // namespace KQ
