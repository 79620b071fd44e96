#pragma once

#include <functional>
#include <vector>

namespace engine {

/// The listeners of one event of a widget, called in the order they were added.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    /// An empty listener is ignored.
    void Add(Listener listener) {
        if (listener) _listeners.push_back(std::move(listener));
    }
    void Clear() { _listeners.clear(); }
    bool IsEmpty() const { return _listeners.empty(); }

    void operator()(Args... args) const {
        // A copy, because a listener may add or clear listeners.
        for (const Listener& listener : std::vector(_listeners)) listener(args...);
    }

private:
    std::vector<Listener> _listeners;
};

}  // namespace engine
