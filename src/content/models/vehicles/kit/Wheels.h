#pragma once

#include "content/models/vehicles/kit/Draft.h"

namespace content::vehicle {

enum class Tread { Slick, Blocks, Knobs };
enum class Spokes { Wire, Cast, Split, Turbine };

struct WheelStyle {
    Tread tread = Tread::Knobs;
    Spokes spokes = Spokes::Wire;
    int count = 16;        ///< of spokes
    float width = 0.115f;  ///< of the front tyre; the rear one is fatter
    Surface metal = Alloy;
};

/// Both wheels of a motorbike, with brake discs and the sprocket.
void BikeWheels(Draft& draft, const WheelStyle& style);
/// Two balloon wheels on each axle, `track` apart.
void QuadWheels(Draft& draft, const WheelStyle& style, float track);

}  // namespace content::vehicle
