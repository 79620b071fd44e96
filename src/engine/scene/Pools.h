#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

/// Named stocks of objects that are switched on and off in place of being built and destroyed.
/// The objects belong to the current scene; a pool grows whenever it is empty.
namespace engine::Pools {

void Register(std::string name, Builder builder);
/// Builds objects ahead of their first use, until the pool holds `count` spare ones.
void Reserve(std::string_view name, size_t count);

/// Activates an object of the pool at a place in the world. An unknown name throws.
Object& Take(std::string_view name, Vec3 position, Quat rotation = NoRotation);
/// Deactivates a taken object and returns it to its pool. Releasing it again does nothing.
void Release(Object& object);

/// Destroys every pooled object, taken or spare. The pools stay registered.
void DestroyAll();

}  // namespace engine::Pools
