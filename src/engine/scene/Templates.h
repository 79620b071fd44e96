#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Object.h"
#include "engine/scene/System.h"

namespace engine {

/// Where a new object goes: relative to `parent`, or in the world when there is none.
struct Placement {
    Ref<Object> parent;
    Vec3 position{0};
    Quat rotation = NoRotation;
};

void RegisterTemplate(std::string path, Builder builder);
bool HasTemplate(std::string_view path);

/// Builds the template registered under `path`, named after the path's last part. An unknown path throws.
Object& Instantiate(std::string_view path, const Placement& placement = {});
/// Builds an object whole and then wakes it. If the builder throws, nothing of the object is left after this frame.
Object& Instantiate(std::string name, Builder builder, const Placement& placement = {});
/// Runs the builder of `original` again; changes made to it since are not copied.
Object& Clone(const Object& original, const Placement& placement = {});

/// The registry behind the functions above.
class Templates : public System {
public:
    using BuilderPtr = std::shared_ptr<const Builder>;

    static Object& Build(std::string name, const BuilderPtr& builder, const Placement& placement);
    static const BuilderPtr& BuilderOf(const Object& object) { return object._builder; }

    std::map<std::string, BuilderPtr, std::less<>> builders;
};

}  // namespace engine
