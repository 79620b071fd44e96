#pragma once

#include <vector>

#include "engine/audio/Curve.h"

namespace engine::synth {

inline constexpr int SampleRate = 44100;

size_t SamplesIn(float seconds);

/// A stretch of mono sound. Operations chain: `Noise(0.5f).LowPass(Glide(4000, 200, 0.3f)) * Strike(0.1f)`.
class Signal {
public:
    Signal() = default;
    /// Silence.
    explicit Signal(float seconds) : samples(SamplesIn(seconds)) {}

    float Seconds() const { return static_cast<float>(samples.size()) / SampleRate; }
    float Peak() const;
    /// The root mean square.
    float Loudness() const;

    /// Adds `other`, starting `at` seconds in, and grows to hold it.
    void Mix(const Signal& other, float at = 0, float gain = 1);

    // Two-pole filters. A `resonance` of 0.7 is flat; higher values ring. The band-pass keeps its centre's level.
    Signal LowPass(const Curve& cutoff, float resonance = 0.7f) const;
    Signal HighPass(const Curve& cutoff, float resonance = 0.7f) const;
    Signal BandPass(const Curve& centre, float resonance = 2) const;

    /// Saturates: 1 warms a signal of full level, 10 fuzzes it.
    Signal Drive(float amount) const;
    /// Later by `seconds`.
    Signal After(float seconds) const;
    /// Cut or padded to `seconds`, fading in and out linearly at its ends.
    Signal Trimmed(float seconds, float fadeIn, float fadeOut) const;

    // These two give only what comes back, to be added to the signal itself, and last until that has died away.
    Signal Echoes(float delay, float feedback) const;
    /// `seconds` is the time to die away; another `size` gives another room, as for the other ear.
    Signal Reverberation(float seconds, float size = 1) const;

    std::vector<float> samples;
};

Signal operator*(Signal signal, const Curve& gain);
/// As long as `a`, and silent once `b` has ended.
Signal operator*(Signal a, const Signal& b);
Signal operator+(Signal a, const Signal& b);

enum class Wave { Sine, Triangle, Square, Saw };

Signal Tone(Wave wave, float seconds, const Curve& hertz);
/// A sine whose phase is shaken by another at `ratio` times its pitch: bells and keys, brighter with more `depth`.
Signal Modulated(float seconds, const Curve& hertz, float ratio, const Curve& depth);
/// White noise. The same seed gives the same samples.
Signal Noise(float seconds, int seed = 1);
/// Clicks of random size at random moments, `rate` of them a second.
Signal Crackle(float seconds, const Curve& rate, int seed = 1);

/// One of the ways in which a struck thing rings.
struct Partial {
    float ratio;  ///< to the base pitch
    float level;
    float decay;  ///< seconds
};
Signal Ring(float hertz, const std::vector<Partial>& partials);

/// Reads a curve sample by sample, evaluating it only every so often.
class CurveReader {
public:
    explicit CurveReader(const Curve& curve) : _curve(curve), _target(curve(0)) {}

    float Next() {
        if (_index++ % Stride == 0) {
            _value = _target;
            _target = _curve(static_cast<float>(_index - 1 + Stride) / SampleRate);
            _slope = (_target - _value) / Stride;
        }
        return _value += _slope;
    }

    static constexpr int Stride = 16;  ///< samples

private:
    const Curve& _curve;
    size_t _index = 0;
    float _target;
    float _value = 0;
    float _slope = 0;
};

}  // namespace engine::synth
