#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/scene/Entity.h"
#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

/// The name of a delayed call that runs a lambda, declared once as a constant, so that what schedules the call and
/// what cancels or asks about it cannot disagree.
class CallName {
public:
    consteval explicit CallName(std::string_view text) : _text(text) {}
    constexpr std::string_view Text() const { return _text; }

private:
    std::string_view _text;
};

/// What a pending call is looked for by: the method that it runs, or its CallName. A bare string is neither, so that
/// a misspelt name cannot be written.
class CallKey {
public:
    template <class Self>
    // NOLINTNEXTLINE(google-explicit-constructor): a method stands for the calls of it
    CallKey(void (Self::*method)())
        : _class(&typeid(Self)),
          _method(std::bit_cast<MethodBits>(method)),
          _isMethodOf([](const Entity& owner) { return dynamic_cast<const Self*>(&owner) != nullptr; }) {}
    // NOLINTNEXTLINE(google-explicit-constructor)
    CallKey(CallName name) : _name(name.Text()) {}

    /// False for a method of a class that `owner` is not, whose calls it can never have scheduled.
    bool CanBeOf(const Entity& owner) const { return !_isMethodOf || _isMethodOf(owner); }
    /// The method's class, or the name.
    std::string Describe() const;

    bool operator==(const CallKey& other) const {
        return *_class == *other._class && _method == other._method && _name == other._name;
    }

private:
    // Wide enough for a pointer to a method of any class without virtual bases; bit_cast checks that it fits.
    using MethodBits = std::array<std::uintptr_t, 2>;

    const std::type_info* _class = &typeid(void);
    MethodBits _method{};
    bool (*_isMethodOf)(const Entity&) = nullptr;
    std::string_view _name;
};

/// The timetable behind Component::Invoke.
class DelayedCalls : public System {
public:
    struct Call {
        Ref<Entity> owner;
        std::string name;            ///< for the log
        std::optional<CallKey> key;  ///< none for a call that only cancelling all of the owner's ends
        std::function<void()> action;
        std::optional<float> interval;  ///< seconds between repeats; 0 or less repeats once a frame
    };

    void Schedule(Call call, float delay);
    void Cancel(const Entity& owner, const CallKey& key);
    void CancelAll(const Entity& owner);
    bool IsPending(const Entity& owner, const CallKey& key) const;

private:
    struct Slot {
        double due;   ///< scaled time
        long ticket;  ///< rises in order of scheduling

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted <=> compares with for a pointer
        auto operator<=>(const Slot&) const = default;
    };

    void Run(Phase phase) override;
    void Repeat(Slot slot, const Call& call);

    std::map<Slot, Call> _calls;
    long _nextTicket = 0;
};

}  // namespace engine
