#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/DelayedCalls.h"
#include "engine/scene/Entity.h"
#include "engine/scene/Ref.h"

namespace engine {

class Collider;
class Object;
struct Collision;

/// A behaviour attached to an object. Override the private hooks; the engine guards every call to them.
class Component : public Entity {
public:
    /// Not yet available in a constructor.
    Object& Owner() const { return *_owner; }
    std::string Path() const override;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return _running; }

    /// Calls `method` after `delay` seconds of scaled time, even if this is disabled by then, unless it is destroyed.
    /// The method is what cancels or asks about the call; the name, which need not be unique, labels it in the log.
    template <class Self>
    void Invoke(std::string name, void (Self::*method)(), float delay) {
        Schedule({this, std::move(name), method, Bind(method)}, delay);
    }
    template <class Self>
    void InvokeRepeating(std::string name, void (Self::*method)(), float delay, float interval) {
        Schedule({this, std::move(name), method, Bind(method), interval}, delay);
    }
    /// The same for a lambda, cancelled and asked about by its name.
    void Invoke(CallName name, std::function<void()> action, float delay);
    void InvokeRepeating(CallName name, std::function<void()> action, float delay, float interval);
    /// The same for a lambda that only cancelling all of this component's calls ends; the name labels it in the log.
    void Invoke(std::string name, std::function<void()> action, float delay);
    void InvokeRepeating(std::string name, std::function<void()> action, float delay, float interval);

    /// By the method that the calls run, or by their CallName.
    void CancelInvoke(const CallKey& key);
    /// Cancels every pending call of this component.
    void CancelInvoke();
    bool IsInvoking(const CallKey& key) const;

    /// Runs `step` now and then once a frame, paused or not, for as long as it returns true and this lives.
    void StartRoutine(std::function<bool()> step);

private:
    friend class ContactEvents;
    friend class Object;
    friend class World;

    /// Once, when the object is first active, whether or not this is enabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, after the call that created or first enabled this has returned, and before its first update.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only if Awake has run.
    virtual void OnDestroy() {}

    // A hook that is not overridden strikes itself off its list at the first call, so idle components cost nothing.
    virtual void FixedUpdate() { _hooks.fixedUpdate = false; }
    virtual void Update() { _hooks.update = false; }
    virtual void LateUpdate() { _hooks.lateUpdate = false; }

    /// The object's place in the world was written, directly or through an ancestor. Must not change the hierarchy.
    virtual void OnMoved() { _hooks.moved = false; }
    /// The object or one of its ancestors has a new parent.
    virtual void OnReparented() {}

    // Contacts reach every component of an active object, enabled or not.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnCollisionExit(const Collision& /*collision*/) {}

    template <class Self>
    std::function<void()> Bind(void (Self::*method)()) {
        return [self = static_cast<Self*>(this), method] { (self->*method)(); };
    }

    void Schedule(DelayedCalls::Call call, float delay);
    /// A method of another class, which compiles, is reported at error level.
    void CheckIsOfThis(const CallKey& key) const;

    /// Brings the life cycle in line with the enabled flag and the object's activity.
    void Refresh();
    void Retire();
    void Dispose() override;

    struct Hooks {
        bool fixedUpdate = true;
        bool update = true;
        bool lateUpdate = true;
        bool moved = true;
    };

    Object* _owner = nullptr;
    Hooks _hooks;
    bool _enabled = true;
    bool _underConstruction = true;  ///< the template or scene it belongs to is not whole yet
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _retired = false;
};

}  // namespace engine
