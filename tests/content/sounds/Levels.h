#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/Track.h"

/// The figures by which a clip is judged: its level, its ends, and for a loop the join.
namespace test::levels {

using engine::synth::SampleRate;
using engine::synth::Signal;

/// -40 dB under the clip's peak: below this a start or an end counts as silence.
constexpr float QuietShare = 0.01f;

struct Levels {
    float seconds = 0;
    float peak = 0;       ///< of the 16-bit samples, as a share of full scale
    float loudness = 0;   ///< root mean square of the louder channel
    float loudest = 0;    ///< the same over its loudest 400 ms, which is what a listener judges a short sound by
    int clipped = 0;      ///< 16-bit samples at full scale
    float nearFull = 0;   ///< share of the samples within 1 dB of full scale, a sign of hard limiting
    float dc = 0;         ///< the mean of the channel furthest from 0
    float lead = 0;       ///< seconds before the sound reaches QuietShare of its peak
    float trail = 0;      ///< seconds after it last did
    float ends = 0;       ///< the larger of the first and last samples: a click if the clip is not looped
    float seamJump = 0;   ///< last sample to first, as a share of the largest step near the join
    float seamBend = 0;   ///< the change of slope there, as a share of the largest such change near the join
    float seamLevel = 0;  ///< dB from the last 50 ms to the first 50 ms
};

inline float Db(float share) {
    return 20 * std::log10(std::max(share, 1e-6f));
}

/// What the device will play: 16-bit samples, read back as floats.
inline std::vector<Signal> Heard(const engine::Track& track) {
    const std::vector<std::int16_t> pcm = track.Pcm();
    const size_t channels = track.Channels().size();
    std::vector<Signal> heard(channels);
    for (size_t i = 0; i < pcm.size(); ++i) heard[i % channels].samples.push_back(pcm[i] / 32767.f);
    return heard;
}

/// The step across the join of a loop, against the largest step within `near` samples on either side of it. Steps of
/// order 1 are first differences, which show a jump; of order 2, second differences, which show a kink.
inline float SeamStandsOut(const std::vector<float>& x, int order) {
    constexpr size_t Near = 400;
    const size_t n = x.size();
    const auto at = [&](long i) { return x[static_cast<size_t>((i % static_cast<long>(n) + n) % n)]; };
    const auto step = [&](long i) {  // the step that ends at sample i
        return order == 1 ? at(i) - at(i - 1) : at(i) - 2 * at(i - 1) + at(i - 2);
    };
    // The steps that straddle the join are 0 (and 1 for a kink); all others near it are the yardstick.
    float largest = 1e-4f;
    for (long i = order; i <= static_cast<long>(Near); ++i) largest = std::max(largest, std::abs(step(i)));
    for (long i = 1; i <= static_cast<long>(Near); ++i) largest = std::max(largest, std::abs(step(-i)));
    float across = 0;
    for (long i = 0; i < order; ++i) across = std::max(across, std::abs(step(i)));
    return across / largest;
}

inline float Rms(const std::vector<float>& x, size_t from, size_t count) {
    double energy = 0;
    for (size_t i = from; i < from + count; ++i) energy += static_cast<double>(x[i]) * x[i];
    return static_cast<float>(std::sqrt(energy / static_cast<double>(count)));
}

inline Levels Measure(const engine::Track& track, bool seamless) {
    const std::vector<Signal> heard = Heard(track);
    Levels levels{.seconds = heard[0].Seconds(), .lead = INFINITY};
    for (const Signal& channel : heard) levels.peak = std::max(levels.peak, channel.Peak());
    const float quiet = levels.peak * QuietShare;
    const float nearFull = std::pow(10.f, -1 / 20.f);
    size_t nearFullCount = 0;
    size_t total = 0;
    for (const Signal& channel : heard) {
        const std::vector<float>& x = channel.samples;
        const size_t n = x.size();
        levels.loudness = std::max(levels.loudness, channel.Loudness());
        const size_t window = std::min(n, static_cast<size_t>(0.4f * SampleRate));
        for (size_t from = 0; from + window <= n; from += window / 8) {
            levels.loudest = std::max(levels.loudest, Rms(x, from, window));
        }
        double sum = 0;
        for (const float sample : x) {
            sum += sample;
            levels.clipped += std::abs(sample) >= 1;
            nearFullCount += std::abs(sample) >= nearFull;
        }
        total += n;
        const float dc = static_cast<float>(sum / static_cast<double>(n));
        if (std::abs(dc) > std::abs(levels.dc)) levels.dc = dc;
        const auto first = std::ranges::find_if(x, [&](float s) { return std::abs(s) > quiet; });
        const auto last = std::find_if(x.rbegin(), x.rend(), [&](float s) { return std::abs(s) > quiet; });
        levels.lead = std::min(levels.lead, static_cast<float>(first - x.begin()) / SampleRate);
        levels.trail = std::max(levels.trail, static_cast<float>(last - x.rbegin()) / SampleRate);
        levels.ends = std::max({levels.ends, std::abs(x.front()), std::abs(x.back())});
        if (seamless) {
            levels.seamJump = std::max(levels.seamJump, SeamStandsOut(x, 1));
            levels.seamBend = std::max(levels.seamBend, SeamStandsOut(x, 2));
            const size_t window = std::min(n / 2, static_cast<size_t>(SampleRate / 20));
            const float step = Db(Rms(x, 0, window)) - Db(Rms(x, n - window, window));
            if (std::abs(step) > std::abs(levels.seamLevel)) levels.seamLevel = step;
        }
    }
    levels.nearFull = static_cast<float>(nearFullCount) / static_cast<float>(total);
    return levels;
}

// What a clip must keep to. Each figure is one that a faulty clip of the kind shown in the tests goes well past.

/// The loudest 400 ms of a clip, 15 dB under the engine at full throttle: any quieter, and it is lost under the ride.
constexpr float Audible = 0.02f;
/// Room for the overshoot of the resampling when a clip is played at another pitch.
constexpr float HighestPeak = 0.96f;
/// A wave touches its peak only now and then; one pressed against a ceiling stays there.
constexpr float MostNearFull = 0.001f;
/// -54 dBFS. The shortest clips show up to a tenth of this from the part cycle of their lowest tones.
constexpr float LargestOffset = 0.002f;
/// -40 dBFS: a step of this size at a start or an end goes unheard.
constexpr float LargestEnd = 0.01f;
/// A click at a join is a step or a kink that stands out from every one around it; the joins made here stay under 1
/// and 2 respectively, as any stretch of the wave does.
constexpr float LargestSeamJump = 1.5f;
constexpr float LargestSeamBend = 3;

/// Every way in which the clip falls short, in words.
inline std::vector<std::string> Faults(const Levels& l, bool seamless) {
    std::vector<std::string> faults;
    const auto check = [&](bool good, std::string_view what, float value) {
        if (!good) faults.push_back(fmt::format("{} ({:.4g})", what, value));
    };
    check(l.loudest >= Audible, "too quiet", l.loudest);
    check(l.clipped == 0, "clipped samples", static_cast<float>(l.clipped));
    check(l.peak <= HighestPeak, "peak too near full scale", l.peak);
    check(l.nearFull <= MostNearFull, "held against full scale", l.nearFull);
    check(std::abs(l.dc) <= LargestOffset, "offset from zero", l.dc);
    if (seamless) {
        check(l.seamJump < LargestSeamJump, "a jump at the join", l.seamJump);
        check(l.seamBend < LargestSeamBend, "a kink at the join", l.seamBend);
    } else {
        check(l.ends <= LargestEnd, "a click at the start or end", l.ends);
    }
    return faults;
}

}  // namespace test::levels
