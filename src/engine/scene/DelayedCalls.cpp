#include "engine/scene/DelayedCalls.h"

#include <algorithm>

#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace engine {

std::string CallKey::Describe() const {
    return _isMethodOf ? "a method of " + TypeName(*_class) : "\"" + std::string(_name) + "\"";
}

void DelayedCalls::Schedule(Call call, float delay) {
    _calls.emplace(Slot{Time::Now() + std::max(0.f, delay), _nextTicket++}, std::move(call));
}

void DelayedCalls::Cancel(const Entity& owner, const CallKey& key) {
    std::erase_if(_calls, [&](const auto& entry) {
        const Call& call = entry.second;
        return !call.owner || (call.owner == &owner && call.key == key);
    });
}

void DelayedCalls::CancelAll(const Entity& owner) {
    std::erase_if(_calls, [&](const auto& entry) { return !entry.second.owner || entry.second.owner == &owner; });
}

bool DelayedCalls::IsPending(const Entity& owner, const CallKey& key) const {
    return std::ranges::any_of(
        _calls, [&](const auto& entry) { return entry.second.owner == &owner && entry.second.key == key; });
}

void DelayedCalls::Run(Phase phase) {
    if (phase != Phase::DelayedCalls) return;

    constexpr double Rounding = 1e-5;  // thirty frames of 1/60 s must count as half a second
    const double now = Time::Now() + Rounding;
    // What is scheduled from here on waits for the next frame, so that a call cannot keep this one going for ever.
    const long firstLateTicket = _nextTicket;

    auto next = _calls.begin();
    while (Time::Scale() > 0 && next != _calls.end() && next->first.due <= now) {
        const Slot slot = next->first;
        if (slot.ticket < firstLateTicket) {
            const Call call = std::move(_calls.extract(next).mapped());
            if (call.owner) {
                // Queued again first, so that the call can cancel itself.
                if (call.interval) Repeat(slot, call);
                Guard(call.owner.Get(), call.name, call.action);
            }
        }
        next = _calls.upper_bound(slot);
    }
}

void DelayedCalls::Repeat(Slot slot, const Call& call) {
    if (*call.interval <= 0) return Schedule(call, 0);
    // Counted from when it was due, so that the rhythm does not depend on the frame rate.
    _calls.emplace(Slot{slot.due + *call.interval, slot.ticket}, call);
}

}  // namespace engine
