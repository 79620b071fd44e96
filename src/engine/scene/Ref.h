#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "engine/scene/Entity.h"

namespace engine {

[[noreturn]] void ThrowDeadRef(const std::type_info& pointerType, bool wasSet);

/// A reference that may be kept across frames. It tests false when unset and once its target is destroyed;
/// dereferencing it then throws. `T` may be an incomplete type wherever the Ref is only held or passed on.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _target(target), _handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : Ref(&target) {}

    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    explicit operator bool() const { return Entity::IsAlive(_handle); }

    /// The target or null, for use within the current call only.
    T* Get() const { return *this ? _target : nullptr; }

    T& operator*() const {
        if (!*this) ThrowDeadRef(typeid(T*), _target != nullptr);
        return *_target;
    }
    T* operator->() const { return &**this; }

    /// All dead references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* _target = nullptr;
    Handle _handle;
};

}  // namespace engine
