#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {

/// Entities in order of arrival. The dead drop out by themselves, and a visit may add and remove members.
template <class T>
class RefList {
public:
    void Add(T& member) { _members.emplace_back(member); }

    void Remove(const T& member) {
        const auto found = std::find(_members.begin(), _members.end(), &member);
        if (found != _members.end()) *found = nullptr;
    }

    bool Contains(const T& member) const {
        return std::find(_members.begin(), _members.end(), &member) != _members.end();
    }

    /// Visits the members in order; those that arrive meanwhile wait for the next round.
    template <class Visit>
    void ForEach(Visit&& visit) {
        if (_visits == 0) std::erase_if(_members, [](const Ref<T>& member) { return !member; });
        const Visiting visiting(_visits);
        for (size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i].Get()) visit(*member);
        }
    }

private:
    struct Visiting {
        explicit Visiting(int& count) : count(++count) {}
        ~Visiting() { --count; }
        int& count;
    };

    std::vector<Ref<T>> _members;
    int _visits = 0;  ///< rounds in progress, during which members keep their places
};

}  // namespace engine
