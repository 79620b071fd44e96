/*
 * Builds one exhibit for each weapon in the game's list; the dressing callback keeps its own copy
 * of the id, so it can run after the loop.
 */
#include "content/models/weapons/WeaponModel.h"
#include "game/catalogue/GameDatas.h"
#include "playtest/gallery/Sheets.h"

namespace playtest {

std::vector<Exhibit> WeaponExhibits() {
    std::vector<Exhibit> exhibits;
    for (const auto& weapon : KQ::GameDatas::Instance().GetWeaponList()) {
        const std::string& id = weapon.first;
        exhibits.push_back(
            {id, [id](engine::Object& holder) { content::DressWeapon(id, holder); }, {.yaw = -15, .pitch = 8}});
    }
    return exhibits;
}

}  // namespace playtest
