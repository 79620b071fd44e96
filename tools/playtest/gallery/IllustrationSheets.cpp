/*
 * Lists finished pictures, found by folder, as exhibits with a sprite and no model to build.
 */
#include "engine/scene/Resources.h"
#include "playtest/gallery/Sheets.h"

namespace playtest {
using namespace engine;

std::vector<Exhibit> IllustrationExhibits() {
    std::vector<Exhibit> exhibits;
    for (const char* kind : {"tutorial-illustration", "ShopIllustrations", "MissionIllustration"}) {
        const std::string folder = fmt::format("Ui/Images/{}/", kind);
        // The folder is cut off the caption: "Ui/Images/ShopIllustrations/a" is shown as "a".
        for (const std::string& path : Resources<const Texture>::Paths(folder))
            exhibits.push_back({.caption = path.substr(folder.size()), .sprite = path});
    }
    return exhibits;
}

}  // namespace playtest
