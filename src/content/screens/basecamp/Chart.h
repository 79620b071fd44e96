#pragma once

#include "engine/scene/Object.h"

/// The drawn land beneath the mission map, from the city in the west to the agency's island in the east.
namespace content::basecamp {

inline constexpr engine::Vec2 ChartSize{5120, 496};  ///< canvas units

/// Lays the chart along `holder`, which is ChartSize large.
void AddChart(engine::Object& holder);
void RegisterChart();

}  // namespace content::basecamp
