#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"

namespace KQ {

/// A level object that every respawn, restart and replay puts back.
class Resettable : public engine::Component {
public:
    /// Returns to the start-of-run state from any state, that one included.
    virtual void ResetGame() = 0;
};

/// One that counts towards the main objective, once in a run however often the player respawns.
class ObjectiveTarget : public Resettable {
public:
    virtual void ResetObjectiveDone() = 0;
};

/// Puts one object back as the engine calls into a component: what it throws is logged with its path, and the
/// objects after it are still put back.
template <class Object>
void GuardedReset(Object& object) {
    engine::Guard(&object, "ResetGame", [&object] { object.ResetGame(); });
}

}  // namespace KQ
