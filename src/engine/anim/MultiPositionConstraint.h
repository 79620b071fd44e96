#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Draws an object from where its animation put it towards the weighted mean of several places.
/// It acts when an Animator that lists it poses its figure.
class MultiPositionConstraint : public Component {
public:
    struct Source {
        Ref<Object> place;
        float weight = 0;  ///< weights that add up to less than 1 leave the rest to the animation
    };

    Ref<Object> _constrained;
    std::vector<Source> _sources;
    float _weight = 1;

    void Apply();
};

}  // namespace engine
