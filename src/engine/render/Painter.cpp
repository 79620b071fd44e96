/*
 * Keeps the list of living painters in a system of the world, and builds debug lines out of
 * triangles. Constructor and destructor maintain the list, so both need the world to be there.
 */
#include "engine/render/Painter.h"

#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct Painters : System {
    std::vector<Painter*> all;
};

}  // namespace

Painter::Painter() {
    GetSystem<Painters>().all.push_back(this);
}

Painter::~Painter() {
    std::erase(GetSystem<Painters>().all, this);
}

const std::vector<Painter*>& Painter::All() {
    return GetSystem<Painters>().all;
}

void PaintLine(DrawList& list, const View& view, Vec3 from, Vec3 to, Color color) {
    constexpr float WidthInPixels = 1.5f;
    const Vec3 eye = view.pose.position;
    // Half the line's width at one metre from the eye. Multiplying by each end's own distance
    // cancels the perspective.
    const Vec3 side = Normalized(glm::cross(to - from, from - eye)) *
                      (WidthInPixels * view.HalfExtent().y / static_cast<float>(Screen::Size().y));
    const Vec3 atFrom = side * glm::distance(from, eye);
    const Vec3 atTo = side * glm::distance(to, eye);

    // Looking at the last batch alone preserves the painting order; a textured one cannot take
    // plain colours, so a new batch follows it.
    if (list.batches.empty() || list.batches.back().texture) list.batches.emplace_back();
    for (const Vec3 corner : {from - atFrom, from + atFrom, to + atTo, from - atFrom, to + atTo, to - atTo}) {
        list.batches.back().vertices.push_back({.position = corner, .color = color});
    }
}

}  // namespace engine
