#pragma once

#include "content/models/vehicles/VehicleModel.h"

namespace KQ {
class Motorcycle_Controller;
}

namespace content {

/// The five parts as children of `root`, the frame first.
VehicleParts CreateVehicleParts(engine::Object& root);

/// Makes the parts jointed bodies with their sensors, and hands them to the controller.
void AddVehiclePhysics(const VehicleParts& parts, const VehicleLook& look, KQ::Motorcycle_Controller& controller);

}  // namespace content
