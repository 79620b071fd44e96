#include "playtest/rider/Rider.h"

#include <cmath>
#include <utility>

#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Time.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/core/Tags.h"
#include "game/run/SingletonRace.h"

namespace playtest {
using namespace engine;

namespace {

constexpr QueryFilter GroundOnly{.layers = MaskOf(KQ::layers::Ground)};
constexpr float AirTurnRate = 260;  ///< degrees a second squared that the clumsiest vehicle manages in the air
constexpr float WheeliePitch = 20;
constexpr float FlipSeconds = 2.1f;

float SlopeOf(Vec3 normal) {
    return glm::degrees(std::atan2(-normal.x, normal.y));
}

struct Landing {
    float seconds;
    float slope;
};

Landing PredictLanding(const Situation& now) {
    constexpr float Stride = 0.08f;  // seconds
    const Vec3 start = now.position + AxisY * 0.05f;
    const auto placeAt = [&](float t) { return start + now.velocity * t + Physics::Gravity * (t * t / 2); };
    for (int stride = 0; stride * Stride < 6; ++stride) {
        const float t = stride * Stride;
        const auto hit = Physics::Linecast(placeAt(t), placeAt(t + Stride), GroundOnly);
        if (hit) return {t, hit->normal.y > 0.3f ? SlopeOf(hit->normal) : 15};
    }
    return {6, 0};
}

/// The slope of the ground towards which the wheels point, which in a loop may be overhead.
std::optional<float> GroundSlope(const Situation& now) {
    const Vec3 up = Euler(0, 0, now.pitch) * AxisY;
    const Vec3 middle = now.position + up * 0.6f;
    auto hit = Physics::Raycast(middle, -up, 1.6f, GroundOnly);
    if (!hit) hit = Physics::Raycast(middle, -AxisY, 2.2f, GroundOnly);
    return hit ? std::optional(SlopeOf(hit->normal)) : std::nullopt;
}

int Sign(float value, float deadZone) {
    return value > deadZone ? 1 : value < -deadZone ? -1 : 0;
}

/// Turns towards a pitch `error` degrees away, as fast as can still be stopped there.
int TurnInAir(const Situation& now, float error) {
    const float ahead = error - now.spin * Time::Delta();
    const float wanted =
        std::copysign(std::min(std::sqrt(2 * AirTurnRate * 0.75f * std::abs(ahead)), 6 * std::abs(ahead)), ahead);
    return Sign(wanted - now.spin, 14);
}

}  // namespace

std::optional<Situation> LookAtBike() {
    const Ref<KQ::Motorcycle_Controller> bike = KQ::Race()._motorcycle_Controller;
    if (!bike || !bike->IsActiveAndEnabled()) return std::nullopt;
    const Object& frame = bike->GetBikeTransform();
    return Situation{.bike = *bike,
                     .position = frame.Position(),
                     .velocity = bike->body->Velocity(),
                     .speed = std::copysign(bike->body->Speed(), glm::dot(bike->body->Velocity(), frame.Right())),
                     .pitch = DeltaAngle(0, frame.EulerAngles().z),
                     .spin = glm::degrees(bike->body->AngularVelocity().z),
                     .isAirborne = !bike->IsOnGround() && !bike->IsFrontWheelOnGround()};
}

void Rider::Act(const Situation& now, const Intent& intent) {
    if (!now.isAirborne) {
        _flipTurned.reset();
        _hasFlipped = false;
    }
    const int lean = now.isAirborne ? LeanInAir(now, intent) : LeanOnGround(now, intent);
    _player.Hold("LeanBack", lean > 0);
    _player.Hold("LeanForward", lean < 0);
    HoldSpeed(now, intent);
    _player.Hold("Fire", intent.fire);
    _player.Hold("Action", intent.action);
}

void Rider::HoldSpeed(const Situation& now, const Intent& intent) {
    // At a cruise it stays on the throttle as a person does, so that a map which suits it has fuel enough for anyone.
    const float margin = intent.speed >= Intent::Cruise ? 0.5f : -0.15f;
    const float speed = now.isAirborne ? std::abs(now.velocity.x) : now.speed;
    const bool throttle = !intent.coast && speed < intent.speed + margin;
    const bool brake = !intent.coast && !now.isAirborne && speed > intent.speed + (intent.speed > 3 ? 1.2f : 0.25f);
    const bool boost = throttle && intent.boost && now.bike.GetBoostStock() > 0;

    // Letting go of the boost also lets go of the throttle, which then has to be pressed anew.
    const bool boostEnds = std::exchange(_isBoosting, boost) && !boost;
    _player.Hold("Boost", boost);
    _player.Hold("Accelerate", throttle && !boostEnds);
    _player.Hold("Brake", brake);
}

int Rider::LeanOnGround(const Situation& now, const Intent& intent) const {
    const std::optional<float> slope = GroundSlope(now);
    if (!slope) return 0;
    const float nose = DeltaAngle(*slope, now.pitch);
    if (intent.wheelie) return nose + now.spin * 0.16f < WheeliePitch ? 1 : nose > 2 * WheeliePitch ? -1 : 0;
    if (now.bike.IsOnGround() && now.bike.IsFrontWheelOnGround()) return 0;
    return -Sign(nose + now.spin * 0.12f, 12);
}

int Rider::LeanInAir(const Situation& now, const Intent& intent) {
    constexpr float NoseUp = 4;  // the rear wheel is to land first
    const Landing landing = PredictLanding(now);
    const float target = landing.slope + (intent.wheelie ? WheeliePitch : NoseUp);
    if (intent.flip && !_hasFlipped && landing.seconds > FlipSeconds) {
        _flipTurned = now.pitch;
        _hasFlipped = true;
    }
    if (!_flipTurned) return TurnInAir(now, DeltaAngle(now.pitch, target));
    *_flipTurned += DeltaAngle(*_flipTurned, now.pitch);
    return TurnInAir(now, 360 + target - *_flipTurned);
}

}  // namespace playtest
