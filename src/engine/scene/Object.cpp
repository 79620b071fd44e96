/*
 * Keeps the scene as a tree in which each parent owns its children and each object its components.
 * Below the hidden origin every object has a parent, and much of the code here relies on that.
 * Search is the one traversal, on which Walk and the component visits are built. Changes of parent
 * or activity first bring the tree into its final state and only then call the components' hooks.
 */
#include "engine/scene/Object.h"

#include <algorithm>

#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {

Object::Object(std::string name, Object* parent) : _name(std::move(name)), _parent(parent) {
    // A new object is active itself, so its parent's state alone decides.
    if (parent) _activeInHierarchy = parent->_activeInHierarchy;
}

Object& Object::Create(std::string name, Vec3 position) {
    return World::Current().Origin().CreateChild(std::move(name), position);
}

Object& Object::CreateChild(std::string name, Vec3 localPosition) {
    _children.emplace_back(new Object(std::move(name), this));
    return _children.back()->SetLocalPosition(localPosition);
}

std::string Object::Path() const {
    // Parent() is unset for a root, which keeps the origin's name out of the path.
    return Parent() ? _parent->Path() + "/" + _name : _name;
}

Object& Object::SetTag(std::string_view tag) {
    _tag = tag;
    return *this;
}

Object& Object::SetLayer(Layer layer) {
    if (layer < 0 || layer > 31) Fail("{}: layer {} is outside 0..31", Path(), layer);
    _layer = layer;
    return *this;
}

Object& Object::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivity();
    return *this;
}

void Object::KeepAcrossScenes() {
    SetParent(nullptr);
    _keptAcrossScenes = true;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    // Set before waking, because the component may wake inside the next call and use its owner.
    attached._owner = this;
    World::Current().WakeWhenBuilt(attached);
    return attached;
}

// Returns early when nothing changes: switching off a child of an inactive parent leaves it
// inactive. The walk reaches parents before children, so each reads a parent's flag that is
// already final. It must include inactive objects, or it would stop at the very branches it has to
// update.
void Object::RefreshActivity() {
    if (_activeInHierarchy == (_activeSelf && _parent->_activeInHierarchy)) return;
    // All flags first, so that every hook sees the final state of the whole branch.
    Walk([](Object& each) { each._activeInHierarchy = each._activeSelf && each._parent->_activeInHierarchy; },
         Include::Inactive);
    ForEachComponentBelow([](Component& component) { component.Refresh(); });
}

void Object::ForEachComponentBelow(const std::function<void(Component&)>& visit) {
    // Collected as Refs beforehand, so a component that an earlier visit deleted is skipped.
    for (const Ref<Component>& component : GetAllInChildren<Component>(Include::Inactive)) {
        if (component) visit(*component);
    }
}

// Retires the components while the branch is still whole. Dropping the pointer that Detach returns
// then deletes this object and all below it, so nothing may follow that line.
void Object::Dispose() {
    ForEachComponentBelow([](Component& component) { component.Retire(); });
    Detach();
}

// Leaves `_parent` as it was, which SetSiblingIndex relies on to put the object back.
std::unique_ptr<Object> Object::Detach() {
    const auto place = _parent->_children.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    _parent->_children.erase(place);
    return self;
}

Ref<Object> Object::Parent() const {
    // A root's parent is the origin, recognised by having no parent itself.
    return _parent && _parent->_parent ? _parent : nullptr;
}

Object& Object::Root() {
    return Parent() ? _parent->Root() : *this;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& adopter = parent ? *parent : World::Current().Origin();
    if (&adopter == _parent) return;
    if (adopter.IsWithin(*this)) Fail("{} cannot become a child of {}, which lies within it", Path(), adopter.Path());

    // Read before the move, while the old parent still determines it.
    const WorldTransform before = Resolved();
    adopter._children.push_back(Detach());
    _parent = &adopter;
    if (keep == Keep::WorldPose) {
        // World scale 2 under an adopter of scale 4 gives a local 0.5. The lower bound prevents a
        // division by zero under a flattened adopter. SetWorldPose announces the move for the
        // scale too.
        _localScale = before.scale / glm::max(glm::abs(adopter.WorldScale()), Vec3(1e-6f));
        SetWorldPose(before.pose);
    } else {
        // The local pose stays, but the world pose follows the new parent.
        AnnounceMove();
    }
    RefreshActivity();
    ForEachComponentBelow([](Component& component) {
        if (component._running) Guard(&component, "OnReparented", [&] { component.OnReparented(); });
    });
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Object& Object::Child(size_t index) const {
    if (index >= _children.size()) Fail("{} has no child {}: it has {}", Path(), index, _children.size());
    return *_children[index];
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    children.reserve(_children.size());
    for (const auto& child : _children) children.emplace_back(*child);
    return children;
}

// "Frame/Seat" looks for "Frame" here and for "Seat" below it. Only the first child of a matching
// name is followed, even if a later namesake has the rest of the path.
Ref<Object> Object::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? *child : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

void Object::DestroyChildren() {
    // Destroy waits for the end of the frame, so the list doesn't change during this loop.
    for (const auto& child : _children) child->Destroy();
}

size_t Object::SiblingIndex() const {
    const auto& siblings = _parent->_children;
    return std::ranges::find(siblings, this, &std::unique_ptr<Object>::get) - siblings.begin();
}

// The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
void Object::SetSiblingIndex(size_t index) {
    std::unique_ptr<Object> self = Detach();
    auto& siblings = _parent->_children;
    siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

Ref<Object> Object::Search(const std::function<bool(Object&)>& matches, Include include) {
    // An inactive object hides its whole branch.
    if (include == Include::ActiveOnly && !_activeInHierarchy) return nullptr;
    if (matches(*this)) return this;
    // By index, because `matches` may add children.
    for (size_t i = 0; i < _children.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (const Ref<Object> found = _children[i]->Search(matches, include)) return found;
    }
    return nullptr;
}

void Object::Walk(const std::function<void(Object&)>& visit, Include include) {
    const auto visitAndGoOn = [&visit](Object& object) {
        visit(object);
        // Never a match, so the search goes through the whole branch.
        return false;
    };
    Search(visitAndGoOn, include);
}

}  // namespace engine
