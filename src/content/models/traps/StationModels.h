#pragma once

#include <array>

#include "content/models/figure/Figure.h"
#include "engine/geometry/Mesh.h"

/// The objectives. A station stands on its origin and faces -z.
namespace content {

enum class StationLook { Terminal, Charge, Microphone, Contact, Statuette, Map, Repair, Bomb, Lever };
inline constexpr std::array StationNames{"terminal", "charge", "microphone", "contact", "statuette",
                                         "map",      "repair", "bomb",       "lever"};

struct StationModel {
    engine::MeshPtr body;
    engine::MeshPtr before;  ///< what goes with the success
    engine::MeshPtr after;   ///< and what comes
};
StationModel ModelOf(StationLook look);

FigureLook ContactLook();
/// The bay on the lane in which the bike is to stop.
engine::MeshPtr StopBayMesh(float length);
/// Centred on its origin, to be flown through along x.
engine::MeshPtr JumpRingMesh();

}  // namespace content
