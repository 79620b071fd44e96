#pragma once

#include <optional>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/geometry/Math.h"
#include "engine/render/Visual.h"
#include "engine/scene/Random.h"

namespace engine {

enum class ParticleLook {
    Soft,   ///< a round blur: dust, mist, flame, flash
    Puff,   ///< a billow with a firm edge, lighter on top: smoke, fireballs, spray
    Spark,  ///< a streak along its motion: sparks, tracers, rain
    Chip,   ///< a solid, tumbling shard: gravel, splinters, confetti
    Ring,   ///< a thin circle: shock waves
};

/// A value drawn anew for each particle: `2` or `{1, 3}`.
struct Spread {
    float low;
    float high;

    constexpr Spread(float value) : low(value), high(value) {}
    constexpr Spread(float low, float high) : low(low), high(high) {}
};

struct ParticleOptions {
    ParticleLook look = ParticleLook::Soft;
    float glow = 0;  ///< 0 is matter, lit by the scene; 1 is light, added to the picture; fire looks best between

    // When
    int burst = 0;       ///< particles at the start of each round
    float rate = 0;      ///< particles a second throughout the round
    float duration = 1;  ///< seconds a round
    bool loop = false;
    float delay = 0;           ///< seconds from Play to the first round
    bool playOnEnable = true;  ///< whenever its object is shown

    // Where, in the object's axes; its scale is ignored
    Vec3 box{0};  ///< the size of the volume they start in
    Vec3 direction = AxisY;
    float cone = 25;          ///< degrees off `direction`; 180 is every way
    bool localSpace = false;  ///< they move with the object instead of staying behind

    // Motion
    Spread life = 1;            ///< seconds
    Spread speed = 2;           ///< metres a second
    float inheritVelocity = 0;  ///< the share of the object's own velocity that they start with
    float gravity = 0;          ///< metres a second squared; negative rises
    float drag = 0;             ///< per second

    // Appearance
    Spread size = 0.3f;     ///< metres across
    float endSize = 1;      ///< the factor that the size reaches at the end of life
    float stretch = 0.04f;  ///< a spark is as long as its path in this many seconds
    Color color;            ///< each starts somewhere between this and `color2`
    std::optional<Color> color2;
    Color endTint = White.WithAlpha(0);  ///< the factor that the colour reaches at the end of life
    float fadeIn = 0;                    ///< share of life

    float visibleRange = 120;  ///< metres from the camera beyond which nothing is emitted
};

/// Emits and draws particles, on scaled time. They are decoration: nothing collides with them, and whether they are
/// drawn changes nothing else. Hiding the object clears them.
class ParticleSystem : public Visual {
public:
    ParticleOptions _options;  ///< may be changed at any time

    explicit ParticleSystem(const ParticleOptions& options = {});

    // These four include the systems on the same object and below it.

    /// Starts a new round, unless a loop is running already. Does nothing while the object is hidden.
    void Play();
    /// Ends the emission; the particles live out their lives.
    void Stop();
    /// Stops, and removes the particles.
    void Clear();
    /// From Play until the last particle can have died.
    bool IsPlaying() const;

    /// Whether this system alone is between Play and the end of its emission.
    bool IsEmitting() const { return _emitting; }

    void Submit(RenderQueue& queue) override;

private:
    /// How it started; where it is later follows from its age.
    struct Particle {
        Vec3 origin;
        Vec3 velocity;
        Color color;
        double birth;
        float life;
        float size;
        float angle;  ///< radians
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void Begin();
    void End();
    bool IsWatched() const;
    void EmitBetween(double from, double to);
    void Emit(double birth);

    std::vector<Particle> _particles;
    RandomGenerator _random;
    bool _emitting = false;
    double _start = 0;         ///< of the first round
    double _emittedUntil = 0;  ///< lags while nobody watches
    double _nextBurst = 0;
    double _aliveUntil = 0;
    float _owed = 0;  ///< the fraction of a particle that the rate has yet to emit
    std::optional<Vec3> _lastPosition;
    Vec3 _velocity{0};
};

/// Gives `object` a ParticleSystem. An effect of several layers is several systems on one object or below it.
ParticleSystem& AddParticles(Object& object, const ParticleOptions& options);

}  // namespace engine
