/*
 * Declares the system that holds unfinished routines between frames, each tied to an owner that it
 * does not keep alive.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

/// The work behind Component::StartRoutine.
class Routines : public System {
public:
    void Start(Entity& owner, std::function<bool()> step);

private:
    struct Routine {
        Ref<Entity> owner;
        std::function<bool()> step;
        // No frame has this number, so the first Resume runs the step.
        long lastFrame = -1;
    };

    void Run(Phase phase) override;
    void Resume(Routine routine);

    std::vector<Routine> _waiting;
};

}  // namespace engine
