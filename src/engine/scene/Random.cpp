/*
 * Scrambles a 64-bit counter into random bits and shapes them into floats, integers and vectors. A
 * draw moves the state on, so the number and order of calls decide what later ones return.
 */
#include "engine/scene/Random.h"

#include <cmath>

#include "engine/scene/World.h"

namespace engine {
namespace {

struct WorldRandom : System {
    RandomGenerator generator;
};

}  // namespace

RandomGenerator& Random() {
    return GetSystem<WorldRandom>().generator;
}

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    return bits ^ bits >> 31;
}

float RandomGenerator::Value() {
    // A float holds 24 bits exactly, so the largest result is 16777215 / 16777216, just below 1.
    return static_cast<float>(Next() >> 40) / (1 << 24);
}

float RandomGenerator::Range(float low, float high) {
    constexpr float Top = (1 << 24) - 1;  // so that the highest 24 bits give `high` itself
    return std::lerp(low, high, static_cast<float>(Next() >> 40) / Top);
}

int RandomGenerator::RangeInt(int low, int high) {
    if (high <= low) return low;
    // Widened first: -2000000000 to 2000000000 spans 4000000000, too much for an int.
    const std::uint64_t span = std::int64_t{high} - low;
    return static_cast<int>(low + static_cast<std::int64_t>(Next() % span));
}

Vec3 RandomGenerator::OnUnitSphere() {
    const float z = Range(-1, 1);
    const float angle = Range(0, 2 * Pi);
    const float radius = std::sqrt(1 - z * z);
    return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Vec3 RandomGenerator::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius, so the root spreads points evenly: 0.125 gives
    // radius 0.5.
    return direction * std::cbrt(Value());
}

}  // namespace engine
