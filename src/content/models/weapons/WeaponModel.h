#pragma once

#include <map>
#include <string>

#include "engine/geometry/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {
class MeshRenderer;
}

namespace content {

/// What the game has to know of a dressed weapon. Its origin is in the hand that holds it, +x is the barrel, +y its
/// top.
struct WeaponLook {
    engine::Vec3 muzzle{0};
    engine::Bounds bounds;  ///< to centre it on a stand
    /// By upgrade part: "wu_frame", "wu_scope", "wu_bulletType", "wu_mag" and "wu_mecanism". Each has one material.
    std::map<std::string, engine::Ref<engine::MeshRenderer>> parts;
};

/// Gives `holder` the looks of a catalogue weapon, as one child for each upgrade part.
WeaponLook DressWeapon(const std::string& weaponId, engine::Object& holder);

}  // namespace content
