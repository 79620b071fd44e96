#include "engine/scene/Component.h"

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Object.h"
#include "engine/scene/Routines.h"
#include "engine/scene/World.h"

namespace engine {

std::string Component::Path() const {
    return _owner->Path() + " (" + TypeName(typeid(*this)) + ")";
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

void Component::Invoke(std::string name, std::function<void()> action, float delay) {
    GetSystem<DelayedCalls>().Schedule({this, std::move(name), std::move(action)}, delay);
}

void Component::InvokeRepeating(std::string name, std::function<void()> action, float delay, float interval) {
    GetSystem<DelayedCalls>().Schedule({this, std::move(name), std::move(action), interval}, delay);
}

void Component::CancelInvoke(std::string_view name) {
    GetSystem<DelayedCalls>().Cancel(*this, name);
}

void Component::CancelInvoke() {
    GetSystem<DelayedCalls>().Cancel(*this, std::nullopt);
}

bool Component::IsInvoking(std::string_view name) const {
    return GetSystem<DelayedCalls>().IsPending(*this, name);
}

void Component::StartRoutine(std::function<bool()> step) {
    GetSystem<Routines>().Start(*this, std::move(step));
}

void Component::Refresh() {
    if (_underConstruction) return;
    const auto isLive = [this] { return !_retired && _owner->IsActiveInHierarchy(); };
    if (!_awake && isLive()) {
        _awake = true;
        Guard(this, "Awake", [this] { Awake(); });
    }

    // Awake may have changed either condition.
    const bool shouldRun = _enabled && isLive();
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (_running) {
        if (!_started) World::Current().StartSoon(*this);
        Guard(this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::Retire() {
    if (_retired) return;
    _retired = true;
    Refresh();
    if (_awake) Guard(this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::Dispose() {
    Retire();
    std::erase_if(_owner->_components, [this](const auto& component) { return component.get() == this; });
}

}  // namespace engine
