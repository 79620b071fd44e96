/*
 * Reads and adjusts the clock held by the current world. Nothing is cached here, so a call without
 * a world throws, and a new world starts with fresh times and settings.
 */
#include "engine/scene/Time.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine::Time {
namespace {

World::Clock& Clock() {
    return World::Current().GetClock();
}

}  // namespace

double Now() {
    return Clock().now;
}

float Delta() {
    return Clock().inStep ? Clock().fixedStep : Clock().delta;
}

double UnscaledNow() {
    return Clock().unscaledNow;
}

float UnscaledDelta() {
    return Clock().unscaledDelta;
}

long FrameCount() {
    return Clock().frames;
}

float Scale() {
    return Clock().scale;
}

void SetScale(float scale) {
    // Written as a negation so that NaN, which fails every comparison, is refused too.
    if (!(scale >= 0)) Fail("the time scale must be 0 or more, not {}", scale);
    Clock().scale = scale;
}

float FixedStep() {
    return Clock().fixedStep;
}

void SetFixedStep(float seconds) {
    constexpr float Shortest = 0.0001f;
    if (!(seconds >= Shortest)) Fail("the physics step must be at least {} s, not {}", Shortest, seconds);
    Clock().fixedStep = seconds;
}

float StepFraction() {
    // With 0.005 s unsimulated and a step of 0.02 s this gives 0.25; the lower bound in
    // SetFixedStep keeps the divisor above zero.
    return Clamp01(static_cast<float>(Clock().unsimulated) / Clock().fixedStep);
}

}  // namespace engine::Time
