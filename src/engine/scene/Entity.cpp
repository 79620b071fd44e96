/*
 * Gives every entity a slot in a shared table and a generation that tells successive occupants
 * apart. The constructor takes a free slot, adding one when none is left; the destructor raises
 * the generation and returns the slot. First occupant of slot 0: {0, 1}; the next one: {0, 2}, so
 * the older handle no longer matches.
 */
#include "engine/scene/Entity.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

std::vector<std::uint32_t> freeSlots;
int lastInstanceId = 0;

}  // namespace

// The table outlives every world, so that a Ref in a static variable goes stale like any other.
std::vector<std::uint32_t> Entity::generations;

Entity::Entity() : _instanceId(++lastInstanceId) {
    if (freeSlots.empty()) {
        freeSlots.push_back(generations.size());
        generations.push_back(1);
    }
    _handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

Entity::~Entity() {
    ++generations[_handle.index];
    freeSlots.push_back(_handle.index);
}

void Entity::Destroy() {
    if (_doomed) return;
    _doomed = true;
    World::Current().DisposeAtEndOfFrame(*this);
}

void Entity::DestroyAfter(float seconds) {
    // Scheduled without a key, so only cancelling all of this entity's calls ends it early.
    GetSystem<DelayedCalls>().Schedule({.owner = this, .action = [this] { Destroy(); }}, seconds);
}

int Entity::LiveCount() {
    // Between constructions, a slot is either occupied or in the free list.
    return static_cast<int>(generations.size() - freeSlots.size());
}

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // The search runs backwards from the first '<', so colons in template arguments don't count:
    // "engine::Pool<engine::Object>" becomes "Pool<engine::Object>".
    const size_t lastColon = name.rfind(':', name.find('<'));
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace engine
