#pragma once

#include <array>
#include <vector>

#include "engine/geometry/Mesh.h"

/// What comes apart. Each stands on its origin.
namespace content {

struct Fragment {
    engine::MeshPtr mesh;  ///< centred on its origin
    engine::Vec3 at;
    engine::Vec3 size;
};

struct BreakableModel {
    engine::MeshPtr whole;
    std::vector<Fragment> fragments;
};

enum class Breakable { Crates, Glass, Stall, Fence, Pots };
inline constexpr std::array BreakableNames{"crates", "glass", "stall", "fence", "pots"};

const BreakableModel& ModelOf(Breakable breakable);
const BreakableModel& BarrelModel();

}  // namespace content
