/*
 * Finds the visuals to draw, in two ways: Shown filters a list that visuals join on waking, while
 * ShownBelow walks an object's tree and needs no such list.
 */
#include "engine/render/Visual.h"

#include "engine/render/Renderer.h"
#include "engine/scene/RefList.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

struct AwakeVisuals : System {
    RefList<Visual> all;
};

// An inactive child hides its whole subtree. The activity of the object passed in is not checked,
// which lets ShownBelow work on an inactive root.
void Collect(const Object& object, std::vector<Visual*>& visuals) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        auto* visual = dynamic_cast<Visual*>(&object.ComponentAt(i));
        if (visual && visual->IsEnabled()) visuals.push_back(visual);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).IsActiveSelf()) Collect(object.Child(i), visuals);
    }
}

}  // namespace

void Visual::Awake() {
    // Without a renderer nothing is listed, so Shown comes back empty.
    if (Renderer::Current()) GetSystem<AwakeVisuals>().all.Add(*this);
}

std::vector<Visual*> Visual::Shown() {
    std::vector<Visual*> visuals;
    GetSystem<AwakeVisuals>().all.ForEach([&](Visual& visual) {
        if (visual.IsActiveAndEnabled()) visuals.push_back(&visual);
    });
    return visuals;
}

std::vector<Visual*> Visual::ShownBelow(const Object& root) {
    std::vector<Visual*> visuals;
    Collect(root, visuals);
    return visuals;
}

}  // namespace engine
