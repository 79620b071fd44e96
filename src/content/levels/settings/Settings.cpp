#include "content/levels/settings/Settings.h"

#include "content/levels/Level.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Environment.h"
#include "engine/render/Scenery.h"

namespace content {
using namespace engine;

namespace {

void AddPlainLane(Scenery& scenery, const Stretch& stretch) {
    std::vector<std::vector<Vec3>> rings;
    const bool thin = stretch.style.support == Support::Deck;
    for (size_t i = 0; i < stretch.points.size(); ++i) {
        const auto& [at, near, far] = stretch.points[i];
        const Vec2 under = at - (thin ? stretch.NormalAt(i) * Stretch::DeckThickness : Vec2(0, 20));
        rings.push_back({{at, near}, {at, far}, {under, far}, {under, near}});
    }
    MeshBuilder mesh;
    mesh.Skin({.rings = rings, .material = Rgb(0xa98a62)}).Flat();
    scenery.Add({.mesh = mesh.Build(), .castsShadow = false});
}

}  // namespace

const std::vector<const char*>& SettingNames() {
    static const std::vector<const char*> names{"factory", "proving"};
    return names;
}

std::vector<const char*> AreaNames(const std::string&) {
    return {"wasteland", "yard", "hall"};
}

void DressLevel(Level& level, Object& root) {
    AddEnvironment(root);
    for (const Stretch& stretch : level.track.Stretches()) {
        if (!stretch.isGap) AddPlainLane(level.scenery, stretch);
    }
    for (const Stretch& aside : level.track.Asides()) AddPlainLane(level.scenery, aside);
}

}  // namespace content
