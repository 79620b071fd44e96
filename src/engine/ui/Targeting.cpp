/*
 * Takes one snapshot of the placed screen and answers each question about pointers from it. The
 * constructor keeps pointers to the entries that stop a pointer, topmost first, so the first match
 * in a search is the one in front. They aim into the snapshot, which must stay unchanged as long
 * as they are used.
 */
#include "engine/ui/Targeting.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Stage.h"

namespace engine {
namespace {

constexpr float SmallestTarget = 8;  ///< canvas units that must be in view

bool IsUsable(Ref<Control> control, const Frame& frame) {
    return control && control->IsActiveAndEnabled() && control->_interactable && frame.interactable;
}

}  // namespace

Targeting::Targeting() : _shown(GetSystem<Stage>().PlaceScreen(Purpose::Pointing)) {
    for (const Placed& placed : _shown) {
        bool solid = false;
        ForEachWidget(*placed.object, [&solid](Widget& widget) { solid |= widget.StopsPointers(); });
        if (solid && placed.frame.takesPointers) _solid.push_back(&placed);
    }
    std::ranges::reverse(_solid);
}

const Placed* Targeting::At(Vec2 point) const {
    const auto found =
        std::ranges::find_if(_solid, [point](const Placed* each) { return each->frame.Contains(point); });
    return found == _solid.end() ? nullptr : *found;
}

Ref<Control> Targeting::ControlAt(Vec2 point) const {
    const Placed* hit = At(point);
    // Only the topmost hit counts: if its control cannot be used, the answer is null and nothing
    // behind it is tried.
    const Ref<Control> control = hit ? hit->object->GetInParents<Control>() : nullptr;
    return hit && IsUsable(control, hit->frame) ? control : nullptr;
}

std::optional<Vec2> Targeting::PressPoint(Control& control) const {
    const auto found = std::ranges::find(_solid, &control.Owner(), &Placed::object);
    if (found == _solid.end()) return std::nullopt;
    const Frame& frame = (*found)->frame;
    const Box screen{Vec2(0), Canvas::Size()};
    const Box inView = frame.Bounds().Within(screen).Within(frame.clip.value_or(screen));
    // Takes 4 units off each side, so a strip 7 units wide comes out empty and is refused.
    if (inView.Grown(Vec2(-SmallestTarget / 2)).IsEmpty()) return std::nullopt;

    // The centre comes first, then points near the edges, since another object may cover the
    // middle.
    for (const float y : {0.5f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            if (ControlAt(inView.At({x, y})) == &control) return inView.At({x, y});
        }
    }
    return std::nullopt;
}

std::vector<Ref<Control>> Targeting::Offered() const {
    const Box screen = Box{Vec2(0), Canvas::Size()}.Grown(Vec2(-1));
    std::vector<Ref<Control>> offered;
    for (const Placed* placed : _solid) {
        const Ref<Control> control = placed->object->Get<Control>();
        if (IsUsable(control, placed->frame)) offered.push_back(control);
        // The covering object is offered before the loop ends, and what lies behind it is left
        // out. A clipped object does not count as a cover.
        if (!placed->frame.clip && placed->frame.Bounds().Contains(screen)) break;
    }
    return offered;
}

}  // namespace engine
