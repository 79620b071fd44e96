#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/System.h"

namespace engine {

/// The timetable behind Component::Invoke.
class DelayedCalls : public System {
public:
    struct Call {
        Ref<Entity> owner;
        std::string name;
        std::function<void()> action;
        std::optional<float> interval;  ///< seconds between repeats; 0 or less repeats once a frame
    };

    void Schedule(Call call, float delay);
    /// Without a name, cancels all of the owner's calls.
    void Cancel(const Entity& owner, std::optional<std::string_view> name);
    bool IsPending(const Entity& owner, std::string_view name) const;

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
