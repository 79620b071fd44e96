#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "engine/scene/World.h"
#include "support/TestLog.h"

namespace glm {

inline void PrintTo(const vec3& v, std::ostream* out) {
    *out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace glm

namespace test {

MATCHER_P2(IsNear, expected, tolerance, "") {
    return glm::distance(arg, expected) <= tolerance;
}

/// A fresh world for each test, stepped as fast as it computes.
class WorldTest : public testing::Test {
protected:
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Tick(frameSeconds);
    }

    void RunFor(float seconds) { Tick(static_cast<int>(std::lround(seconds / frameSeconds))); }

    /// False if `done` did not come true within `seconds`.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (float waited = 0; waited < seconds && !done(); waited += frameSeconds) Tick();
        return done();
    }

    engine::World world;
    float frameSeconds = 0.02f;  ///< one physics step a frame
};

}  // namespace test
