#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/bike/BikePaintOnMission.h"

namespace content {

/// The five moving parts of a vehicle, unrotated at their places of Chassis.h.
struct VehicleParts {
    engine::Object& frame;     ///< at the origin of vehicle space
    engine::Object& fork;      ///< at the front axle; slides along the fork's axis
    engine::Object& swingArm;  ///< at its pivot
    engine::Object& frontWheel;
    engine::Object& rearWheel;
};

/// What the game has to know of a dressed vehicle. Places are in vehicle space.
struct VehicleLook {
    engine::Vec3 seat{-0.2f, 0.95f, 0};
    engine::Vec3 grip{0.38f, 1.17f, 0.34f};  ///< the far one; the near one mirrors it
    engine::Vec3 peg{-0.1f, 0.40f, 0.2f};
    engine::Vec3 exhaust{-0.95f, 0.8f, -0.15f};
    engine::Vec3 tailLight{-1.0f, 0.95f, 0};
    bool burnsFuel = true;  ///< an electric one has no smoke and no flames

    KQ::PaintSlots paintSlots;

    /// What flies apart when it is destroyed.
    struct Wreckage {
        engine::Builder dress;  ///< gives an object the piece's look, centred on its origin
        engine::Vec3 place;
        engine::Vec3 size;
    };
    std::vector<Wreckage> wreck;
};

/// Gives the parts the looks of a catalogue vehicle, in its first paint. Each part gets one child, "Model", that holds
/// all of it.
VehicleLook DressVehicle(const std::string& bikeId, const VehicleParts& parts);
/// The same for a stand or a picture: makes the five parts, as children of `holder`.
VehicleLook DressStillVehicle(const std::string& bikeId, engine::Object& holder);

}  // namespace content
