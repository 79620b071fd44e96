#pragma once

#include <optional>

#include "engine/scene/Object.h"

/// The people of the illustrations, posed and still. Each is a new child of `stage`.
namespace content {

struct Stunt {
    engine::Vec3 at{0};                  ///< where the rear wheel meets the ground
    float pitch = 0;                     ///< degrees that the nose is lifted
    std::optional<engine::Vec3> aimsAt;  ///< draws the pistol
};

/// The agent on the first bike, riding along +x.
engine::Object& AddRidingAgent(engine::Object& stage, const Stunt& stunt = {});

// These two stand on the origin and face +z.

/// Korvane, who runs the agency.
engine::Object& AddDirector(engine::Object& stage);
/// Doctor Varga, who built the enemy.
engine::Object& AddScientist(engine::Object& stage);

}  // namespace content
