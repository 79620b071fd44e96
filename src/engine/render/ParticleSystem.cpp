/*
 * Emits particles in LateUpdate and works out their flight in Submit. A particle stores just its
 * start values, and Fly derives place and velocity from its age, so nothing is stepped from frame
 * to frame. Begin lays out the timeline, and EmitBetween fills the elapsed stretch of it with
 * births, each stamped with its own moment. _emitting tells whether births may still come,
 * _aliveUntil when the last particle must be gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr double Never = std::numeric_limits<double>::infinity();
constexpr float ShortestRound = 0.02f;  // seconds
constexpr float TeleportSpeed = 150;    // metres a second; anything faster was put there rather than moved

float Draw(RandomGenerator& random, Spread spread) {
    return random.Range(spread.low, spread.high);
}

Vec3 DrawInCone(RandomGenerator& random, Vec3 axis, float degrees) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the
    // sphere; an even angle would crowd them around the axis.
    const float along = random.Range(std::cos(glm::radians(degrees)), 1);
    const float across = std::sqrt(std::max(1 - along * along, 0.f));
    const float turn = random.Range(0, 2 * Pi);
    return FromToRotation(AxisY, axis) * Vec3(across * std::cos(turn), along, across * std::sin(turn));
}

struct Flight {
    Vec3 offset;
    Vec3 velocity;
};

/// The closed form of motion under gravity and linear drag.
Flight Fly(Vec3 velocity, float seconds, const ParticleOptions& options) {
    constexpr float NoDrag = 0.01f;
    const Vec3 pull(0, -options.gravity, 0);
    // The formula below divides by the drag, so near zero the plain parabola takes over.
    if (options.drag < NoDrag) return {(velocity + pull * (seconds / 2)) * seconds, velocity + pull * seconds};
    // The speed at which drag balances gravity: gravity 10 and drag 2 settle at 5 m/s downwards,
    // and whatever differs from it decays exponentially.
    const Vec3 terminal = pull / options.drag;
    const float left = std::exp(-options.drag * seconds);
    return {terminal * seconds + (velocity - terminal) * ((1 - left) / options.drag),
            terminal + (velocity - terminal) * left};
}

struct SpriteAxes {
    Vec3 right;
    Vec3 up;
};

SpriteAxes StreakAxes(const View& view, Vec3 place, Vec3 halfPath, float radius) {
    const Vec3 sight = Normalized(place - view.pose.position, AxisZ);
    const Vec3 side = Normalized(glm::cross(sight, halfPath), view.Up());
    // The added radius lies along the path as seen on screen, so a spark that stands still or
    // flies straight at the camera still shows as a dot.
    return {halfPath + glm::cross(side, sight) * radius, side * radius};
}

SpriteAxes TumblingAxes(const View& view, float startAngle, float seconds, float radius) {
    constexpr float SpinRate = 3;  // radians a second for each radian that the start angle is off the middle
    // Start angles on either side of Pi spin in opposite directions; one at 0 turns 3 * Pi radians
    // a second.
    const float angle = startAngle + (startAngle - Pi) * SpinRate * seconds;
    const Vec3 right = view.Right() * std::cos(angle) + view.Up() * std::sin(angle);
    // The second axis swings between 0.3 and 1 times the radius, which makes a flat sprite look
    // like a shard turning over.
    return {right * radius, glm::cross(view.Forward(), right) * (radius * (0.65f + 0.35f * std::sin(2 * angle)))};
}

}  // namespace

ParticleSystem::ParticleSystem(const ParticleOptions& options) : _options(options), _random(InstanceId()) {}

void ParticleSystem::Play() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->End();
}

void ParticleSystem::Clear() {
    // OnDisable doubles as the reset, whether or not the object is hidden.
    for (const auto& system : Owner().GetAllInChildren<ParticleSystem>()) system->OnDisable();
}

bool ParticleSystem::IsPlaying() const {
    return std::ranges::any_of(Owner().GetAllInChildren<ParticleSystem>(), [](const auto& system) {
        return system->_emitting || Time::Now() < system->_aliveUntil;
    });
}

void ParticleSystem::OnEnable() {
    if (_options.playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    _emitting = false;
    _aliveUntil = 0;
    _particles.clear();
}

void ParticleSystem::Begin() {
    if (!IsActiveAndEnabled() || (_emitting && _options.loop)) return;
    // A running round that does not loop is cut short here, and its particles live on beside the
    // new ones.
    End();
    _emitting = true;
    _start = _nextBurst = _emittedUntil = Time::Now() + _options.delay;
    _owed = 0;
    // Without this the first velocity would be measured from where the previous round left off.
    _lastPosition.reset();
}

void ParticleSystem::End() {
    if (!_emitting) return;
    _emitting = false;
    // Stopped during the delay, the system has emitted nothing in this round, so there is nothing
    // to wait for.
    if (Time::Now() > _start) _aliveUntil = Time::Now() + _options.life.high;
}

bool ParticleSystem::IsWatched() const {
    const Ref<Camera> camera = Renderer::Current() ? Camera::Main() : nullptr;
    // Half the diagonal of the box is added because particles may start that far from the object.
    return camera && glm::distance(camera->Owner().Position(), Owner().Position()) <
                         _options.visibleRange + glm::length(_options.box) / 2;
}

void ParticleSystem::LateUpdate() {
    if (!_emitting) return;
    const double now = Time::Now();
    // Without a rate the end is the start itself: the burst goes off in the first frame that
    // reaches it, and emission is over.
    const double end = _options.loop ? Never : _start + (_options.rate > 0 ? _options.duration : 0);
    if (now < _start) return;

    if (IsWatched()) {
        const Vec3 position = Owner().Position();
        // Found from positions, so it works however the object is moved; a jump counts as standing
        // still, or new particles would be strewn along it.
        _velocity = _lastPosition && Time::Delta() > 0 ? (position - *_lastPosition) / Time::Delta() : Vec3(0);
        if (glm::length(_velocity) > TeleportSpeed) _velocity = Vec3(0);
        _lastPosition = position;
        std::erase_if(_particles, [now](const Particle& particle) { return particle.birth + particle.life <= now; });
        // Making up for the time that nobody watched lets a chimney come into view with its smoke already risen.
        EmitBetween(std::max(_emittedUntil, now - _options.life.high - Time::Delta()), std::min(now, end));
        // Moves on only in watched frames, which leaves the unwatched gap for the next watched one
        // to fill.
        _emittedUntil = now;
    } else {
        // The way covered while unwatched must not count as one frame's motion.
        _lastPosition.reset();
    }

    if (end <= now) {
        _emitting = false;
        // Counted from the end of the round, not from this frame, since no birth is later than
        // that.
        _aliveUntil = end + _options.life.high;
    }
}

void ParticleSystem::EmitBetween(double from, double to) {
    const float share = CurrentQuality().particles;
    // A loop with duration 0 would otherwise never advance _nextBurst, and the loop below would
    // not finish.
    const double round = std::max(_options.duration, ShortestRound);
    // Rounded up, so that a burst of 1 survives a reduced quality: ceil(1 * 0.5) = 1.
    const int burst = static_cast<int>(std::ceil(static_cast<float>(_options.burst) * share));
    for (; _nextBurst <= to; _nextBurst = _options.loop ? _nextBurst + round : Never) {
        // Bursts from before the window are skipped, yet the schedule still steps past them and
        // keeps its rhythm.
        for (int i = 0; i < burst && _nextBurst >= from; ++i) Emit(_nextBurst);
    }

    const float rate = _options.rate * share;
    if (rate <= 0 || to <= from) return;
    _owed += rate * static_cast<float>(to - from);
    while (_owed >= 1) {
        _owed -= 1;
        // Births fall where the count crossed a whole number. With rate 10, 0.5 owed and 0.25 s
        // elapsed, 3 are due, at 0.2, 0.1 and 0 s before `to`.
        Emit(std::max(to - _owed / rate, from));
    }
}

void ParticleSystem::Emit(double birth) {
    const ParticleOptions& options = _options;
    Particle particle{
        .origin = options.box * (Vec3{_random.Value(), _random.Value(), _random.Value()} - 0.5f),
        .velocity = DrawInCone(_random, options.direction, options.cone),
        .color = Lerp(options.color, options.color2.value_or(options.color), _random.Value()),
        .birth = birth,
        .life = Draw(_random, options.life),
        .size = Draw(_random, options.size),
        .angle = _random.Range(0, 2 * Pi),
    };
    particle.velocity *= Draw(_random, options.speed);
    if (!options.localSpace) {
        const Pose& pose = Owner().WorldPose();
        // Moves the start back to where the object was at birth: at 10 m/s, a particle born 0.05 s
        // ago starts 0.5 m behind. Fast emitters thus leave an even trail instead of a clump per
        // frame.
        particle.origin = pose * particle.origin - _velocity * static_cast<float>(Time::Now() - birth);
        particle.velocity = pose.rotation * particle.velocity + _velocity * options.inheritVelocity;
    }
    _particles.push_back(particle);
}

void ParticleSystem::Submit(RenderQueue& queue) {
    const double now = Time::Now();
    // LateUpdate removes the dead only while emitting, so the leftovers of a finished system are
    // dropped here.
    if (!_emitting && now >= _aliveUntil) _particles.clear();
    if (_particles.empty()) return;

    const View& view = queue.view;
    // Local particles get the object's current pose here, world ones already had theirs in Emit.
    // Gravity is applied after the rotation, so it pulls down in the world either way.
    const Pose space = _options.localSpace ? Owner().WorldPose() : Pose{};
    queue.BeginSprites(_options.look, _options.glow, Owner().Position());
    for (const Particle& particle : _particles) {
        const auto seconds = static_cast<float>(now - particle.birth);
        if (seconds >= particle.life) continue;
        const float age = seconds / particle.life;
        const Flight flight = Fly(space.rotation * particle.velocity, seconds, _options);
        const Vec3 place = space * particle.origin + flight.offset;
        // Size changes early and colour late, which is how a cloud billows and then thins.
        const float radius = particle.size / 2 * Lerp(1.f, _options.endSize, age * (2 - age));
        // Halfway through life the size has gone 0.75 of its way, the colour only 0.35.
        Color color = particle.color * Lerp(White, _options.endTint, age * std::sqrt(age));
        // A fadeIn of 0 never passes the test, which also avoids dividing by it.
        if (age < _options.fadeIn) color.a *= age / _options.fadeIn;

        SpriteAxes axes{view.Right() * radius, view.Up() * radius};
        if (_options.look == ParticleLook::Spark) {
            // Half the stretch goes to each side of the centre: at 10 m/s and 0.04 s the path is
            // 0.4 m long, 0.2 m either way.
            axes = StreakAxes(view, place, flight.velocity * (_options.stretch / 2), radius);
        } else if (_options.look == ParticleLook::Chip) {
            axes = TumblingAxes(view, particle.angle, seconds, radius);
        }
        const Vec3 reach = glm::abs(axes.right) + glm::abs(axes.up);
        if (queue.Sees({place - reach, place + reach})) queue.AddSprite(place, axes.right, axes.up, color);
    }
}

ParticleSystem& AddParticles(Object& object, const ParticleOptions& options) {
    return object.Add<ParticleSystem>(options);
}

}  // namespace engine
