#pragma once

#include "engine/geometry/Math.h"
#include "game/run/Resettable.h"

namespace engine {
class Rigidbody;
}

namespace KQ {

/// Puts a loose part back where it was on its parent, at rest.
class ResetPositionRotation : public Resettable {
public:
    bool _autoRecordToSingletonrace = false;  ///< otherwise its owner resets it
    engine::Ref<engine::Rigidbody> _rb;       ///< may be unset

    void ResetGame() override;

private:
    void Start() override;

    engine::Pose _pose;
    bool _recorded = false;
};

}  // namespace KQ
