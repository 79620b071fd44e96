#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/System.h"

namespace engine {

/// Owns every object and system, and runs the frame. One exists at a time; the engine's free functions act on it.
class World {
public:
    struct Clock {
        double now = 0;
        double unscaledNow = 0;
        double unsimulated = 0;  ///< scaled time that physics has yet to catch up with
        float delta = 0;
        float unscaledDelta = 0;
        float scale = 1;
        float fixedStep = 0.02f;
        long frames = 0;
        bool inStep = false;
    };

    /// A longer frame counts as this long, so that a stall is not caught up.
    static constexpr float LongestFrame = 0.1f;

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// Runs one frame, up to but not including drawing.
    void Tick(float realSeconds);

    /// Runs `build` with new components held asleep, then wakes them in order of creation. Builds may nest.
    void Build(const std::function<void()>& build);
    /// Builds a scene and puts it in the place of the current one. If `build` throws, the current one stays.
    /// Only between frames or in Phase::EndOfFrame; game code asks the SceneLoader.
    void ReplaceScene(const std::function<void()>& build);

    /// The hidden parent of all root objects.
    Object& Origin() { return *_origin; }
    Clock& GetClock() { return _clock; }

    template <class T>
    T& GetSystem() {
        static const size_t id = NextSystemId();
        if (id >= _systemsById.size() || !_systemsById[id]) AddSystem(id, std::make_unique<T>());
        return static_cast<T&>(*_systemsById[id]);
    }

    /// Every system that is a `T`, in order of creation.
    template <class T>
    std::vector<T*> SystemsOfKind() const {
        std::vector<T*> found;
        for (const auto& system : _systems) {
            if (auto* kind = dynamic_cast<T*>(system.get())) found.push_back(kind);
        }
        return found;
    }

private:
    friend class Component;
    friend class Entity;
    friend class Object;

    using Components = std::vector<Ref<Component>>;

    static size_t NextSystemId();
    void AddSystem(size_t id, std::unique_ptr<System> system);

    void WakeWhenBuilt(Component& component);
    void StartSoon(Component& component) { _toStart.emplace_back(component); }
    void DisposeAtEndOfFrame(Entity& entity) { _toDispose.emplace_back(entity); }

    Components BuildAsleep(const std::function<void()>& build);
    static void Wake(const Components& components);
    void DisposeRoots(const std::function<bool(const Object&)>& matches);

    void AdvanceClock(float realSeconds);
    void RunPhysicsSteps();
    void RunPhase(Phase phase);
    void RunStarts();
    void RunHook(Components& list, bool Component::Hooks::*wanted, void (Component::*hook)(), const char* name);
    void RunDisposals();

    Clock _clock;
    std::vector<std::unique_ptr<System>> _systems;  ///< in order of creation
    std::vector<System*> _systemsById;
    std::unique_ptr<Object> _origin;

    Components* _asleep = nullptr;  ///< the components of the build in progress, if any
    Components _toStart;
    Components _fixedUpdates;
    Components _updates;
    Components _lateUpdates;
    std::vector<Ref<Entity>> _toDispose;
};

template <class T>
T& GetSystem() {
    return World::Current().GetSystem<T>();
}

}  // namespace engine
