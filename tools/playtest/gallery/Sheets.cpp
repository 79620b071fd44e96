#include "playtest/gallery/Sheets.h"

#include "engine/scene/Templates.h"

namespace playtest {

std::vector<Exhibit> RiderSuitExhibits();
std::vector<Exhibit> RiderGearExhibits();
std::vector<Exhibit> RiderPoseExhibits();

const std::vector<Sheet>& Sheets() {
    static const std::vector<Sheet> sheets{
        {"riders", RiderSuitExhibits, 6, 1},
        {"rider-gear", RiderGearExhibits, 6, 3},
        {"rider-poses", RiderPoseExhibits, 4, 3},
    };
    return sheets;
}

engine::Builder FromTemplate(std::string path) {
    return [path = std::move(path)](engine::Object& holder) { engine::Instantiate(path, {.parent = holder}); };
}

}  // namespace playtest
