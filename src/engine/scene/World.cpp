/*
 * Governs the life of the world: its systems, the building and waking of components, and the
 * exchange and disposal of scenes. Components made during a build are collected through _asleep
 * and woken together once it succeeds. A scene change builds the new roots beside the old,
 * disposes of the old, and only then wakes the new.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

World* current = nullptr;

}  // namespace

World::World() {
    if (current) Fail("only one World can exist at a time");
    current = this;
    _origin.reset(new Object("", nullptr));
}

World::~World() {
    // The scene goes first, because its last calls may still use the long-lived services.
    DisposeRoots([](const Object& root) { return !root._keptAcrossScenes; });
    DisposeRoots([](const Object&) { return true; });
    while (!_systems.empty()) {
        // Systems go in reverse order of creation. Each leaves both lists before its destructor
        // runs, so one that is asked for during that time is made anew and removed by a later
        // round.
        const std::unique_ptr<System> last = std::move(_systems.back());
        _systems.pop_back();
        std::ranges::replace(_systemsById, last.get(), nullptr);
    }
    current = nullptr;
}

World& World::Current() {
    if (!current) Fail("there is no World: create one before using the engine");
    return *current;
}

size_t World::NextSystemId() {
    // Counts across worlds, since a type keeps its id for the whole process; a later world may
    // therefore have null gaps in _systemsById.
    static size_t count = 0;
    return count++;
}

void World::AddSystem(size_t id, std::unique_ptr<System> system) {
    _systemsById.resize(std::max(_systemsById.size(), id + 1));
    _systemsById[id] = system.get();
    _systems.push_back(std::move(system));
}

void World::Build(const std::function<void()>& build) {
    // A nested build adds its components to the outer list, and the outermost one wakes them all.
    if (_asleep) return build();
    Wake(BuildAsleep(build));
}

void World::ReplaceScene(const std::function<void()>& build) {
    const std::vector<Ref<Object>> oldRoots = _origin->Children();
    Components built;
    try {
        built = BuildAsleep(build);
    } catch (const std::exception&) {
        // What was not a root before the build came from it, so this leaves the current scene as
        // it stood.
        DisposeRoots([&](const Object& root) { return std::ranges::count(oldRoots, &root, &Ref<Object>::Get) == 0; });
        throw;
    }

    // Not simply the old roots: their last calls may create more objects, which must go with them.
    std::vector<const Object*> newRoots;
    for (const auto& root : _origin->_children) {
        if (std::ranges::count(oldRoots, root.get(), &Ref<Object>::Get) == 0) newRoots.push_back(root.get());
    }
    DisposeRoots(
        [&](const Object& root) { return !root._keptAcrossScenes && std::ranges::count(newRoots, &root) == 0; });
    Wake(built);
}

World::Components World::BuildAsleep(const std::function<void()>& build) {
    Components built;
    // Points at a local, so it must be cleared on both ways out, also when the build throws.
    _asleep = &built;
    try {
        build();
    } catch (...) {
        _asleep = nullptr;
        throw;
    }
    _asleep = nullptr;
    return built;
}

void World::WakeWhenBuilt(Component& component) {
    if (_asleep) {
        _asleep->emplace_back(component);
    } else {
        Wake({component});
    }
}

void World::Wake(const Components& components) {
    // All are released first: one that an earlier Awake activates or enables must wake inside that call.
    for (const Ref<Component>& component : components) {
        if (component) component->_underConstruction = false;
    }
    for (const Ref<Component>& component : components) {
        // Tested again, because an Awake earlier in this loop may have destroyed the component.
        if (component) component->Refresh();
    }
}

void World::DisposeRoots(const std::function<bool(const Object&)>& matches) {
    // Last calls may create further roots that match, so it repeats until none is left.
    while (true) {
        std::vector<Ref<Object>> doomed = _origin->Children();
        std::erase_if(doomed, [&](const Ref<Object>& root) { return !matches(*root); });
        if (doomed.empty()) return;
        // Everything gets its last calls while all of its neighbours still exist.
        for (const Ref<Object>& root : doomed) root->ForEachComponentBelow([](Component& each) { each.Retire(); });
        for (const Ref<Object>& root : doomed) {
            // Disposing of one root may already have taken another with it.
            if (root) root->Dispose();
        }
    }
}

}  // namespace engine
