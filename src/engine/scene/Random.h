#pragma once

#include <cstdint>

#include "engine/geometry/Math.h"

namespace engine {

/// A small generator (SplitMix64) whose sequence depends on its seed alone.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 1) : _state(seed) {}

    std::uint64_t Next();
    /// In 0..1, without the 1.
    float Value();
    /// From `low` to `high`, both included; either may be the greater.
    float Range(float low, float high);
    /// From `low` up to but not including `high`; `low` when that range is empty.
    int RangeInt(int low, int high);
    bool Chance(float probability) { return Value() < probability; }
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template <class Items>
    const auto& Pick(const Items& items) {
        return items.at(RangeInt(0, static_cast<int>(items.size())));
    }

private:
    std::uint64_t _state;
};

/// The world's generator, from which all chance in the game's rules comes. Seed it by assigning a new one.
/// What is only decoration keeps a generator of its own, so that drawing or not drawing cannot change a run.
RandomGenerator& Random();

}  // namespace engine
