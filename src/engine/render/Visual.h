#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

class RenderQueue;
struct Lighting;

/// A component that has a part in the picture for as long as it is active and enabled.
class Visual : public Component {
public:
    /// Adds its light. All do so before any is submitted.
    virtual void Illuminate(Lighting& /*lighting*/) const {}
    /// Adds what the queue's view can see of this.
    virtual void Submit(RenderQueue& /*queue*/) {}

    /// All that are active and enabled, for use within the current call only.
    static std::vector<Visual*> Shown();
    /// Those that would be shown on and below `root` if it were active.
    static std::vector<Visual*> ShownBelow(const Object& root);

private:
    void Awake() final;
};

}  // namespace engine
