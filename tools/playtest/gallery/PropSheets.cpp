/*
 * Lists one exhibit for each registered prop, its mesh made only when the builder runs; the
 * builder keeps the bare name pointer, which must stay valid.
 */
#include "content/models/props/Props.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/gallery/Sheets.h"

namespace playtest {

std::vector<Exhibit> PropExhibits() {
    std::vector<Exhibit> exhibits;
    for (const char* name : content::PropNames()) {
        const auto build = [name](engine::Object& holder) { AddMesh(holder, content::MakeProp(name).mesh); };
        exhibits.push_back({name, build, {.yaw = 30}});
    }
    return exhibits;
}

}  // namespace playtest
