#pragma once

#include "engine/scene/Component.h"

namespace engine {

class RenderQueue;

/// A component that has a part in the picture for as long as it is active and enabled.
class Visual : public Component {
public:
    /// Adds what the queue's view can see of this.
    virtual void Submit(RenderQueue& queue) = 0;

    /// Submits all that are active and enabled.
    static void SubmitAll(RenderQueue& queue);

private:
    void Awake() final;
};

}  // namespace engine
