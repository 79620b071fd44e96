#pragma once

#include "content/models/vehicles/kit/Draft.h"

/// The models of each category of the catalogue.
namespace content::vehicle {

std::vector<Design> CrossBikes();
std::vector<Design> SuperMotards();
std::vector<Design> Enduros();
std::vector<Design> ElectricBikes();
std::vector<Design> TrialBikes();
std::vector<Design> Roadsters();
std::vector<Design> SpeedBikes();
std::vector<Design> Quads();
std::vector<Design> JetSkis();
std::vector<Design> Snowmobiles();
std::vector<Design> HoverBikes();

}  // namespace content::vehicle
