/*
 * Paints the collider edges around the camera as a world overlay, asking Physics for fresh lines
 * each time it paints while the switch is on.
 */
#include "engine/physics/ColliderOutlines.h"

#include "engine/physics/Physics.h"
#include "engine/render/Painter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class ColliderOutlines final : public System, public Painter {
public:
    bool isShown = false;

    void PaintOverWorld(DrawList& list, const View& view) override {
        constexpr float Range = 30;  // metres
        if (!isShown) return;
        const Vec3 eye = view.pose.position;
        for (const auto& [from, to] : Physics::Outlines(eye, Range)) {
            // A long collider found within 30 metres can have edges far beyond; those starting 60
            // metres away are skipped.
            if (glm::distance(from, eye) < 2 * Range) PaintLine(list, view, from, to, Rgb(0x3dff7a, 0.8f));
        }
    }
};

}  // namespace

void ShowColliderOutlines(bool show) {
    GetSystem<ColliderOutlines>().isShown = show;
}

}  // namespace engine
