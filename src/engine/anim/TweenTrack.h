#pragma once

#include <functional>
#include <optional>
#include <type_traits>

#include "engine/geometry/Math.h"

namespace engine {

/// What a tween changes.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;

    /// `t` runs from 0 to 1, and beyond with an overshooting easing or incremental loops.
    virtual void Apply(float t) = 0;
    virtual void MakeRelative() {}
    virtual void MakeFrom() {}
    /// The tween was killed while its target lives.
    virtual void Abandon() {}
};

/// From the value found at the first step to a given one.
template <class T>
class ValueTrack final : public TweenTrack {
public:
    ValueTrack(std::function<T()> get, std::function<void(T)> set, T to)
        : _get(std::move(get)), _set(std::move(set)), _to(to) {}

    void Apply(float t) override {
        ReadStart();
        if constexpr (IsRotation) {
            _set(glm::slerp(*_from, _to, t));
        } else {
            _set(t == 1 ? _to : *_from + (_to - *_from) * t);
        }
    }

    void MakeRelative() override { _isRelative = true; }

    void MakeFrom() override {
        ReadStart();
        std::swap(*_from, _to);
        _set(*_from);
    }

private:
    static constexpr bool IsRotation = std::is_same_v<T, Quat>;

    void ReadStart() {
        if (_from) return;
        _from = _get();
        if (!_isRelative) return;
        if constexpr (IsRotation) {
            _to = *_from * _to;
        } else {
            _to = *_from + _to;
        }
    }

    std::function<T()> _get;
    std::function<void(T)> _set;
    std::optional<T> _from;
    T _to;
    bool _isRelative = false;
};

}  // namespace engine
