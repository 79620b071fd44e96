/*
 * Searches depth first from the world's hidden origin, so a parent is tested before its children.
 * The tag searches leave out inactive branches; without a match the result is an unset Ref or an
 * empty vector.
 */
#include "engine/scene/Find.h"

namespace engine {

Ref<Object> FindByName(std::string_view name, Include include) {
    return World::Current().Origin().Search([name](Object& object) { return object.Name() == name; }, include);
}

Ref<Object> FindWithTag(std::string_view tag) {
    return World::Current().Origin().Search([tag](Object& object) { return object.HasTag(tag); });
}

std::vector<Ref<Object>> FindAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> matches;
    World::Current().Origin().Walk([&](Object& object) {
        if (object.HasTag(tag)) matches.emplace_back(object);
    });
    return matches;
}

}  // namespace engine
