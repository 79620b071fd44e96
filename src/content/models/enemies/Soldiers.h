#pragma once

#include "engine/anim/Animator.h"

namespace content {

enum class Uniform { Soldier, Police };

inline constexpr int SoldierReloadCount = 2;
inline constexpr int SoldierDeathCount = 3;
inline constexpr engine::Vec3 SoldierShoulder{0.1f, 1.4f, 0.1f};

/// A figure with the clips that a turret's gunner needs. Its hands stay on `gun`, which turns at the shoulder.
engine::Animator& AddSoldier(engine::Object& figure, Uniform uniform, engine::Object& gun);

}  // namespace content
