#pragma once

#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace KQ {

/// A component on a trigger volume that acts when the player's bike comes and goes. `Base` may be Resettable.
template <class Base = engine::Component>
class BikeZone : public Base {
private:
    virtual void OnBikeEnter(engine::Collider& bike) = 0;
    virtual void OnBikeExit() {}

    void OnTriggerEnter(engine::Collider& other) final {
        if (other.HasTag(tags::Bike)) OnBikeEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) final {
        if (other.HasTag(tags::Bike)) OnBikeExit();
    }
};

}  // namespace KQ
