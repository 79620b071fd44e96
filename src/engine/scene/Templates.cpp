/*
 * Makes objects from builders, whether registered under a path, passed in directly or remembered
 * by an existing object. All three ways meet in Templates::Build, which creates the object, stores
 * the builder on it and runs that builder through World::Build, so that components wake only after
 * the whole is built.
 */
#include "engine/scene/Templates.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {

void RegisterTemplate(std::string path, Builder builder) {
    GetSystem<Templates>().builders[std::move(path)] = std::make_shared<const Builder>(std::move(builder));
}

bool HasTemplate(std::string_view path) {
    return GetSystem<Templates>().builders.contains(path);
}

Object& Instantiate(std::string_view path, const Placement& placement) {
    const auto& builders = GetSystem<Templates>().builders;
    const auto found = builders.find(path);
    if (found == builders.end()) Fail("there is no template \"{}\": register it with RegisterTemplate", path);
    // "props/crate" is named "crate"; without a slash, npos + 1 is 0 and the whole path is the
    // name.
    return Templates::Build(std::string(path.substr(path.rfind('/') + 1)), found->second, placement);
}

Object& Instantiate(std::string name, Builder builder, const Placement& placement) {
    return Templates::Build(std::move(name), std::make_shared<const Builder>(std::move(builder)), placement);
}

Object& Clone(const Object& original, const Placement& placement) {
    const Templates::BuilderPtr& builder = Templates::BuilderOf(original);
    if (!builder) Fail("{} cannot be cloned: make it with Instantiate, so that it has a builder", original.Path());
    return Templates::Build(original.Name(), builder, placement);
}

Object& Templates::Build(std::string name, const BuilderPtr& builder, const Placement& placement) {
    Object& parent = placement.parent ? *placement.parent : World::Current().Origin();
    Object& object = parent.CreateChild(std::move(name)).SetLocalPose({placement.position, placement.rotation});
    // Stored before it runs: this share keeps the builder alive even if its path is registered
    // anew meanwhile, and lets Clone find it later.
    object._builder = builder;
    try {
        World::Current().Build([&] { (*object._builder)(object); });
    } catch (const std::exception&) {
        // Switched off at once, because the object itself goes only at the end of the frame.
        object.SetActive(false).Destroy();
        throw;
    }
    return object;
}

}  // namespace engine
