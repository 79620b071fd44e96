#pragma once

#include <concepts>
#include <functional>
#include <vector>

/// The making of sounds. Times are seconds and frequencies hertz.
namespace engine::synth {

/// A value that changes over the course of a sound: a pitch, a cutoff or an envelope. A plain number is one too.
class Curve {
public:
    Curve(float value) : _at([value](float) { return value; }) {}
    template <std::invocable<float> Function>
    requires(!std::same_as<Function, Curve>) Curve(Function at) : _at(std::move(at)) {}

    float operator()(float seconds) const { return _at(seconds); }

private:
    std::function<float(float)> _at;
};

Curve operator*(const Curve& a, const Curve& b);
Curve operator+(const Curve& a, const Curve& b);

struct Point {
    float seconds;
    float value;
};

/// Straight lines through points in order of time, level before the first and after the last.
Curve Line(std::vector<Point> points);
/// From one positive value to another at an even musical pace, then level.
Curve Glide(float from, float to, float seconds);
/// From `from` towards `to`, 63 % of the way after `lag`.
Curve Settle(float from, float to, float lag);
/// The envelope of something struck: up to 1 in `attack`, then down by 63 % every `decay`.
Curve Strike(float decay, float attack = 0.001f);
/// The envelope of something blown or bowed: up to 1 in `attack`, level until `end`, and down to 0 in `release`.
Curve Hold(float attack, float end, float release);
/// A factor that swings between 1 - `depth` and 1 + `depth`, `rate` times a second.
Curve Wobble(float depth, float rate);
/// Like Wobble, but at random. The same seed gives the same curve.
Curve Flutter(float depth, float rate, int seed = 1);
/// The first `period` of `curve`, over and over.
Curve Every(float period, Curve curve);

}  // namespace engine::synth
