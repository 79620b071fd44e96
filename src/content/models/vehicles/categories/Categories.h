#pragma once

#include "content/models/vehicles/kit/Draft.h"

/// The models of each category of the catalogue.
namespace content::vehicle {

std::vector<Design> CrossBikes();

}  // namespace content::vehicle
