#pragma once

#include "engine/geometry/Math.h"

/// Smooth noise: the same input always gives the same value, in about -1..1, with features about one unit apart.
namespace engine {

float Noise(Vec3 point);
/// Along a line; every `channel` is a line of its own.
float Noise(float x, int channel = 0);
/// Three unrelated values.
Vec3 NoiseVector(Vec3 point);
/// Layers of noise, each twice as fine and half as strong as the one before.
float FractalNoise(Vec3 point, int layers = 3);

}  // namespace engine
