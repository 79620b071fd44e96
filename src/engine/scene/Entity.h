#pragma once

#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

/// A slot of the table of living entities, and which of its successive occupants is meant.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  ///< 0 never names an occupant

    bool operator==(const Handle&) const = default;
};

/// What a Ref can point to: an object or a component.
class Entity {
public:
    Entity();
    virtual ~Entity();
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    /// Unique among all entities that ever lived in this run, and rising in order of creation.
    int InstanceId() const { return _instanceId; }
    Handle GetHandle() const { return _handle; }

    /// Where this is in the scene, for messages: "Bike/Frame" or "Bike/Frame (Rigidbody)".
    virtual std::string Path() const = 0;

    /// Takes effect at the end of the frame.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Whether Destroy was called during this frame.
    bool IsDoomed() const { return _doomed; }

    static bool IsAlive(Handle handle) {
        return handle.generation != 0 && generations[handle.index] == handle.generation;
    }
    static int LiveCount();

private:
    friend class World;

    /// Runs the last calls of the life cycle, then deletes this.
    virtual void Dispose() = 0;

    static std::vector<std::uint32_t> generations;

    Handle _handle;
    int _instanceId;
    bool _doomed = false;
};

/// The name of a class without its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
