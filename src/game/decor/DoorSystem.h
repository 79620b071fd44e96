#pragma once

#include "game/decor/Switching.h"
#include "game/run/BikeZone.h"
#include "game/run/Resettable.h"

namespace KQ {

class MainObjectiveObject;

/// Shutters that slide open for the bike, for an objective or for the death of a guard.
class DoorSystem : public BikeZone<Resettable> {
public:
    ObjectList _volets;                    ///< the shutters
    ObjectList _openStates, _closeStates;  ///< a place for each shutter
    engine::Ref<engine::AudioSource> _doorAs;
    float _openTime = 1;  ///< seconds
    bool _autoOpenWhenFacing = false;
    engine::Ref<MainObjectiveObject> _mainObjectiveObjectLinked;  ///< its success keeps the door open over a respawn

    void OpenDoor();
    void CloseDoor();
    void ResetGame() override;

private:
    void Start() override;
    void OnBikeEnter(engine::Collider&) override;
};

}  // namespace KQ
