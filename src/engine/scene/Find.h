#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/World.h"

/// Searches of the whole world, in hierarchy order. They visit every object: keep the result rather than ask each
/// frame.
namespace engine {

template <class T>
Ref<T> FindOfType(Include include = Include::ActiveOnly) {
    return World::Current().Origin().GetInChildren<T>(include);
}

template <class T>
std::vector<Ref<T>> FindAllOfType(Include include = Include::ActiveOnly) {
    return World::Current().Origin().GetAllInChildren<T>(include);
}

Ref<Object> FindByName(std::string_view name, Include include = Include::ActiveOnly);
Ref<Object> FindWithTag(std::string_view tag);
std::vector<Ref<Object>> FindAllWithTag(std::string_view tag);

}  // namespace engine
