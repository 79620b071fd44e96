#include "engine/geometry/Noise.h"

#include <glm/gtc/noise.hpp>

namespace engine {
namespace {

/// Gradient noise is zero at whole coordinates, which are the ones people pick; this steps off them.
constexpr Vec3 Shift{17.31f, 5.77f, 11.43f};

}  // namespace

float Noise(Vec3 point) {
    return glm::clamp(glm::perlin(point + Shift) * 1.4f, -1.f, 1.f);
}

float Noise(float x, int channel) {
    return Noise(Vec3(x, x * 0.173f + channel * 7.13f, channel * 3.71f));
}

Vec3 NoiseVector(Vec3 point) {
    return {Noise(point), Noise(point + Shift), Noise(point - 3.f * Shift)};
}

float FractalNoise(Vec3 point, int layers) {
    float sum = 0;
    float total = 0;
    for (float weight = 1; layers > 0; --layers, weight /= 2) {
        sum += weight * Noise(point / weight);
        total += weight;
    }
    return total > 0 ? sum / total : 0;
}

}  // namespace engine
