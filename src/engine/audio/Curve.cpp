/*
 * Builds curves as closures that capture their settings and operand curves by value, so a result
 * can outlive what it was made from. None keeps state between calls, so a curve can be read at any
 * time in any order, and combining two simply evaluates both at the same moment.
 */
#include "engine/audio/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/Math.h"
#include "engine/scene/Random.h"

namespace engine::synth {

Curve operator*(const Curve& a, const Curve& b) {
    return [a, b](float t) { return a(t) * b(t); };
}

Curve operator+(const Curve& a, const Curve& b) {
    return [a, b](float t) { return a(t) + b(t); };
}

Curve Line(std::vector<Point> points) {
    return [points = std::move(points)](float t) {
        // Finds the first point later than t. With two points at the same time it passes both, so
        // the value jumps to the second at that moment.
        const auto next = std::ranges::upper_bound(points, t, {}, &Point::seconds);
        if (next == points.begin()) return next->value;
        const Point& last = next[-1];
        if (next == points.end()) return last.value;
        return Lerp(last.value, next->value, InverseLerp(last.seconds, next->seconds, t));
    };
}

Curve Glide(float from, float to, float seconds) {
    // Equal times multiply by equal ratios: from 4000 to 200 in 0.3 s, the value at 0.15 s is
    // about 894, not 2100.
    return [=](float t) { return from * std::pow(to / from, Clamp01(t / seconds)); };
}

Curve Settle(float from, float to, float lag) {
    return [=](float t) { return Lerp(from, to, SmoothingShare(lag, t)); };
}

Curve Strike(float decay, float attack) {
    // Cut off far below hearing, before the numbers grow small enough to slow the arithmetic down.
    constexpr float AudibleDecays = 16;
    return [=](float t) {
        if (t < attack) return t / attack;
        const float decays = (t - attack) / decay;
        return decays < AudibleDecays ? std::exp(-decays) : 0;
    };
}

Curve Hold(float attack, float end, float release) {
    return [=](float t) {
        const float fall = 1 - Clamp01((t - end) / release);
        // Squaring the fall makes it quick at first and gentle at the end: halfway through the
        // release the level is 0.25.
        return Clamp01(t / attack) * fall * fall;
    };
}

Curve Wobble(float depth, float rate) {
    return [=](float t) { return 1 + depth * std::sin(2 * Pi * rate * t); };
}

Curve Flutter(float depth, float rate, int seed) {
    return [=](float t) {
        // A knot depends on nothing but its index and the seed, so neighbouring stretches agree on
        // the knot they share and the curve has no jumps. At rate 5, t = 0.5 lies halfway between
        // knots 2 and 3.
        const auto knot = [seed](std::uint64_t index) {
            return RandomGenerator(index << 20 ^ static_cast<std::uint64_t>(seed)).Range(-1, 1);
        };
        const auto index = static_cast<std::uint64_t>(t * rate);
        return 1 + depth * Lerp(knot(index), knot(index + 1), glm::smoothstep(0.f, 1.f, glm::fract(t * rate)));
    };
}

Curve Every(float period, Curve curve) {
    return [period, curve = std::move(curve)](float t) { return curve(std::fmod(t, period)); };
}

}  // namespace engine::synth
