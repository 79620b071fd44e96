#include "content/levels/LevelBuilder.h"
#include "content/levels/workshop/Workshop.h"
#include "engine/scene/Scenes.h"

namespace content {

namespace {

/// A course of open water for the jet skis: swell, chop, a wooden ramp, and a checkpoint between.
constexpr const char* WaterCourse = R"({
  "setting": "lagoon",
  "track": [
    {"start": 20, "ground": "water", "area": "reef", "gantry": false},
    {"flat": 60, "with": [{"coin": 30, "count": 3, "every": 8}]},
    {"hills": 120, "height": 0.7, "count": 3, "with": [{"coin": 20}, {"coin": 60}, {"coin": 100}]},
    {"rough": 60, "height": 0.25, "size": 10},
    {"checkpoint": 30},
    {"flat": 40, "area": "beach", "with": [{"sign": 20, "shows": "jump"}]},
    {"kicker": 10, "angle": 10, "ground": "wood", "support": "ramp"},
    {"landing": 40, "rise": -1, "ground": "water", "support": "bank", "with": [{"coin": 30, "up": 1}]},
    {"hills": 100, "height": 0.5, "count": 2},
    {"finish": 40}
  ]
})";

}  // namespace

void RegisterWaterTest() {
    engine::Scenes().Register("mapWaterTest", [] { BuildLevel("mapWaterTest", WaterCourse); });
}

}  // namespace content
