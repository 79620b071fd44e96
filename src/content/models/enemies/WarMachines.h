#pragma once

#include <array>

#include "content/models/enemies/Machine.h"

namespace content {

// These two have their middle at the origin.
Machine Helicopter();
Machine Drone();
Machine Robot();

/// The kinds of attack, in the order of TurretZorv::ProjectilType.
enum class Gun { MachineGun, Missile, Laser, Mortar };
inline constexpr std::array GunNames{"gun", "missile", "laser", "mortar"};

/// What turns to aim: it points along +z.
struct GunModel {
    engine::MeshPtr mesh;
    float length = 1;  ///< from the origin to the muzzle
};
GunModel TurretHead(Gun gun, float scale);
/// Held at the shoulder, which is the origin.
GunModel SoldiersGun(Gun gun);
Machine TurretPedestal();

/// A missile, pointing along +z.
engine::MeshPtr RocketMesh();

}  // namespace content
