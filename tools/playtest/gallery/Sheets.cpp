/*
 * Gathers the contact sheets into one table that pairs a name with the function that lists its
 * exhibits and with the columns and rows of its grid. The table holds function pointers, so
 * looking up a sheet builds no exhibits.
 */
#include "playtest/gallery/Sheets.h"

#include "engine/scene/Templates.h"

namespace playtest {

// The header does not declare these functions. A new sheet needs its declaration here and a row in
// the table below.
std::vector<Exhibit> EnemyExhibits();
std::vector<Exhibit> IllustrationExhibits();
std::vector<Exhibit> PropExhibits();
std::vector<Exhibit> RiderSuitExhibits();
std::vector<Exhibit> RiderGearExhibits();
std::vector<Exhibit> RiderPoseExhibits();
std::vector<Exhibit> VehicleSideExhibits();
std::vector<Exhibit> VehicleQuarterExhibits();
std::vector<Exhibit> VehicleRiderExhibits();
std::vector<Exhibit> VehiclePaintExhibits();
std::vector<Exhibit> VehicleOutlineExhibits();
std::vector<Exhibit> WeaponExhibits();
std::vector<Exhibit> TrapExhibits();
std::vector<Exhibit> FloorExhibits();
std::vector<Exhibit> ObjectiveExhibits();

const std::vector<Sheet>& Sheets() {
    // Made on the first call and kept, so the returned reference stays valid. The last two numbers
    // are columns and rows: the 18 exhibits of "rider-gear" exactly fill 6 by 3.
    static const std::vector<Sheet> sheets{
        {"enemies", EnemyExhibits, 6, 4},
        {"illustrations", IllustrationExhibits, 4, 5},
        {"props", PropExhibits, 9, 5},
        {"riders", RiderSuitExhibits, 6, 1},
        {"rider-gear", RiderGearExhibits, 6, 3},
        {"rider-poses", RiderPoseExhibits, 4, 3},
        {"vehicle-sides", VehicleSideExhibits, 3, 3},
        {"vehicle-quarters", VehicleQuarterExhibits, 4, 3},
        {"vehicle-riders", VehicleRiderExhibits, 6, 3},
        {"vehicle-paints", VehiclePaintExhibits, 8, 6},
        {"vehicle-outlines", VehicleOutlineExhibits, 6, 6},
        {"weapons", WeaponExhibits, 4, 4},
        {"traps", TrapExhibits, 6, 3},
        {"floors-and-waves", FloorExhibits, 7, 4},
        {"objectives", ObjectiveExhibits, 5, 2},
    };
    return sheets;
}

engine::Builder FromTemplate(std::string path) {
    // The builder owns its copy of the path, since it may run long after the caller's string is
    // gone.
    return [path = std::move(path)](engine::Object& holder) {
        engine::Instantiate(path, engine::Placement{.parent = holder});
    };
}

}  // namespace playtest
