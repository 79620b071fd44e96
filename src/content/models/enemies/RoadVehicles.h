#pragma once

#include <array>

#include "content/models/enemies/Machine.h"

namespace content {

Machine GangCar();
/// Its gunner stands in a hatch in the roof.
Machine PoliceCar();
inline constexpr engine::Vec3 PoliceBeaconPlace{0.2f, 1.55f, 0};
Machine GetawayTruck();

enum class TrafficKind { Car, Taxi, Van, Bus };
inline constexpr std::array TrafficNames{"car", "taxi", "van", "bus"};
/// Any number chooses one of a few paints.
Machine TrafficVehicle(TrafficKind kind, int paint);

/// Its nose is at the origin.
Machine Train(int carriages);
/// Twenty metres from the origin towards +x, with their top at the origin's height.
engine::MeshPtr RailsMesh();

}  // namespace content
