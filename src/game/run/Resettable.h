#pragma once

#include "engine/scene/Component.h"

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

}  // namespace KQ
