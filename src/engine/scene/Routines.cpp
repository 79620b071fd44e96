/*
 * Runs a routine's first step at once in Start, then one step per frame until it returns false or
 * its owner dies.
 */
#include "engine/scene/Routines.h"

#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace engine {

void Routines::Start(Entity& owner, std::function<bool()> step) {
    Resume({owner, std::move(step)});
}

void Routines::Run(Phase phase) {
    if (phase != Phase::Routines) return;
    for (Routine& routine : std::exchange(_waiting, {})) {
        if (routine.owner) Resume(std::move(routine));
    }
}

void Routines::Resume(Routine routine) {
    // A routine already stepped in this frame is only put back in the list, without a second step.
    bool goesOn = routine.lastFrame == Time::FrameCount();
    if (!goesOn) Guard(routine.owner.Get(), "routine", [&] { goesOn = routine.step(); });
    routine.lastFrame = Time::FrameCount();
    if (goesOn) _waiting.push_back(std::move(routine));
}

}  // namespace engine
