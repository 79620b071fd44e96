/*
 * Runs the life cycle of a component and hands its timers and routines to the systems that keep
 * them. SetEnabled and Retire change a flag and leave it to Refresh to compare the flags with the
 * hooks already run and to call those that are due.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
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

void Component::Invoke(CallName name, std::function<void()> action, float delay) {
    Schedule({this, std::string(name.Text()), name, std::move(action)}, delay);
}

void Component::InvokeRepeating(CallName name, std::function<void()> action, float delay, float interval) {
    Schedule({this, std::string(name.Text()), name, std::move(action), interval}, delay);
}

void Component::Invoke(std::string name, std::function<void()> action, float delay) {
    Schedule({this, std::move(name), std::nullopt, std::move(action)}, delay);
}

void Component::InvokeRepeating(std::string name, std::function<void()> action, float delay, float interval) {
    Schedule({this, std::move(name), std::nullopt, std::move(action), interval}, delay);
}

void Component::Schedule(DelayedCalls::Call call, float delay) {
    GetSystem<DelayedCalls>().Schedule(std::move(call), delay);
}

void Component::CancelInvoke(const CallKey& key) {
    CheckIsOfThis(key);
    GetSystem<DelayedCalls>().Cancel(*this, key);
}

void Component::CancelInvoke() {
    GetSystem<DelayedCalls>().CancelAll(*this);
}

bool Component::IsInvoking(const CallKey& key) const {
    CheckIsOfThis(key);
    return GetSystem<DelayedCalls>().IsPending(*this, key);
}

// Only logs; the caller carries on with the key.
void Component::CheckIsOfThis(const CallKey& key) const {
    if (!key.CanBeOf(*this)) Log::Error("{} looks for the calls of {}, which it cannot have", Path(), key.Describe());
}

void Component::StartRoutine(std::function<bool()> step) {
    GetSystem<Routines>().Start(*this, std::move(step));
}

void Component::Refresh() {
    if (_underConstruction) return;
    const auto isLive = [this] { return !_retired && _owner->IsActiveInHierarchy(); };
    if (!_awake && isLive()) {
        // Set before the hook runs, so that an Awake which calls SetEnabled does not start a
        // second Awake through Refresh.
        _awake = true;
        Guard(this, "Awake", [this] { Awake(); });
    }

    // Awake may have changed either condition.
    const bool shouldRun = _enabled && isLive();
    if (shouldRun == _running) return;
    // Also set before the hooks: if OnEnable disables the component, the nested Refresh sees it
    // running and calls OnDisable.
    _running = shouldRun;
    if (_running) {
        // Asked for at each enabling until _started is set.
        if (!_started) World::Current().StartSoon(*this);
        Guard(this, "OnEnable", [this] { OnEnable(); });
    } else {
        Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

// With _retired set, Refresh finds the component no longer live and calls OnDisable if it was
// running, so that this comes before OnDestroy. A second call does nothing.
void Component::Retire() {
    if (_retired) return;
    _retired = true;
    Refresh();
    if (_awake) Guard(this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::Dispose() {
    Retire();
    // Erasing the owner's pointer can destroy this component, so nothing may use its members
    // afterwards.
    std::erase_if(_owner->_components, [this](const auto& component) { return component.get() == this; });
}

}  // namespace engine
