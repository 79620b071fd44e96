/*
 * Keeps named stocks of inactive objects: Take switches one on and hands it out, Release switches
 * it off and puts it back. Pools live in a system of the world, while the objects themselves
 * belong to the scene and may die there, so Fill first weeds out dead spares. A Membership
 * component on each pooled object leads back to its pool, which is how Release manages without a
 * name.
 */
#include "engine/scene/Pools.h"

#include <map>

#include "engine/scene/Find.h"
#include "engine/scene/Log.h"
#include "engine/scene/Templates.h"

namespace engine::Pools {
namespace {

struct Pool {
    std::string name;
    Builder builder;
    std::vector<Ref<Object>> spare;
};

struct Registry : System {
    std::map<std::string, Pool, std::less<>> pools;
};

struct Membership : Component {
    explicit Membership(Pool& pool) : pool(pool) {}

    // Stays valid while other pools are registered, because a map does not move its elements and
    // no pool is erased here.
    Pool& pool;
    bool isTaken = false;
};

Pool& Named(std::string_view name) {
    auto& pools = GetSystem<Registry>().pools;
    const auto found = pools.find(name);
    if (found == pools.end()) Fail("there is no pool \"{}\": register it with Pools::Register", name);
    return found->second;
}

void Fill(Pool& pool, size_t count) {
    std::erase_if(pool.spare, [](const Ref<Object>& object) { return !object || object->IsDoomed(); });
    const auto buildSpare = [&pool](Object& object) {
        pool.builder(object);
        // Switched off while still under construction, so that its components are woken on an
        // inactive object.
        object.SetActive(false).Add<Membership>(pool);
    };
    while (pool.spare.size() < count) pool.spare.emplace_back(Instantiate(pool.name, buildSpare));
}

}  // namespace

void Register(std::string name, Builder builder) {
    // Registering a name again replaces the builder but keeps the spares that the earlier one
    // built.
    Pool& pool = GetSystem<Registry>().pools[name];
    pool.name = std::move(name);
    pool.builder = std::move(builder);
}

void Reserve(std::string_view name, size_t count) {
    Fill(Named(name), count);
}

Object& Take(std::string_view name, Vec3 position, Quat rotation) {
    Pool& pool = Named(name);
    Fill(pool, 1);
    Object& object = *pool.spare.back();
    pool.spare.pop_back();
    object.Get<Membership>()->isTaken = true;
    return object.SetWorldPose({position, rotation}).SetActive(true);
}

void Release(Object& object) {
    const Ref<Membership> membership = object.Get<Membership>();
    if (!membership) Fail("{} cannot be released: it was not taken from a pool", object.Path());
    // A second release would otherwise list the object twice, and two takers would share it.
    if (!membership->isTaken) return;
    membership->isTaken = false;
    object.SetActive(false).SetParent(nullptr, Keep::LocalPose);
    membership->pool.spare.emplace_back(object);
}

void DestroyAll() {
    for (const Ref<Membership>& member : FindAllOfType<Membership>(Include::Inactive)) member->Owner().Destroy();
}

}  // namespace engine::Pools
