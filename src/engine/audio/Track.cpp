/*
 * Collects signals into one or two channels of fixed length, evens out their level and writes them
 * as 16-bit samples or a WAV file. Levelling works on what has been mixed so far, so it belongs
 * after the last Mix. A seamless track is treated as a circle, both when sounds run past its end
 * and when its offset is removed.
 */
#include "engine/audio/Track.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/Math.h"

namespace engine {

using synth::SampleRate;
using synth::Signal;

Track::Track(const ClipFormat& format)
    : _channels(format.stereo ? 2 : 1, Signal(format.seconds)), _seamless(format.seamless) {}

void Track::Mix(const Signal& signal, float gain, float pan) {
    constexpr float FadeOut = 0.03f;
    const float seconds = _channels[0].Seconds();
    // Trimming also pads, so the fade falls at the end of the track and not at the end of a
    // shorter signal. A seamless track needs no cut: in one of 10 s, the last 2 s of a 12 s signal
    // are added to its start.
    const Signal fitted = _seamless ? signal : signal.Trimmed(seconds, 0, FadeOut);
    for (size_t side = 0; side < _channels.size(); ++side) {
        // The squares of the two shares add up to 2 wherever the sound is placed, so panning keeps
        // its power. The pan runs from -1, left, to 1, right; 0.5 gives about 0.71 and 1.22.
        const float share = _channels.size() == 1 ? 1 : std::sqrt(side == 0 ? 1 - pan : 1 + pan);
        std::vector<float>& samples = _channels[side].samples;
        size_t at = 0;
        for (const float sample : fitted.samples) {
            samples[at] += sample * gain * share;
            if (++at == samples.size()) at = 0;
        }
    }
}

void Track::SetPeak(float peak) {
    float highest = 0;
    for (const Signal& channel : _channels) highest = std::max(highest, channel.Peak());
    if (highest == 0) return;
    // One factor for both channels keeps the stereo balance.
    for (Signal& channel : _channels) channel = std::move(channel) * (peak / highest);
}

void Track::SetLoudness(float loudness) {
    constexpr float Ceiling = 0.95f;
    float loudest = 0;
    for (const Signal& channel : _channels) loudest = std::max(loudest, channel.Loudness());
    if (loudest == 0) return;
    float highest = 0;
    for (Signal& channel : _channels) {
        // Quiet samples are scaled by almost loudness / loudest, while peaks bend towards the
        // ceiling. With a factor of 2, 0.1 becomes about 0.197, but 0.8 becomes 0.89 instead of
        // 1.6. The result therefore ends up somewhat below the loudness asked for.
        channel = channel.Drive(loudness / loudest / Ceiling) * Ceiling;
        // Rounding off a lopsided wave shifts its middle; that offset would only take up headroom.
        RemoveOffset(channel);
        highest = std::max(highest, channel.Peak());
    }
    // Taking the offset out can lift a peak a little past the ceiling again.
    if (highest > Ceiling) SetPeak(Ceiling);
}

void Track::RemoveOffset(Signal& channel) const {
    constexpr float Hertz = 20;
    const float keep = std::exp(-2 * Pi * Hertz / SampleRate);
    std::vector<float>& samples = channel.samples;
    float lastIn = 0;
    float lastOut = 0;
    // A seamless track is run through twice, so that its start follows on from its end as it will be heard.
    for (int pass = _seamless ? 0 : 1; pass < 2; ++pass) {
        for (float& sample : samples) {
            // A constant input adds no difference, so its share of the output shrinks by keep,
            // about 0.997, at each sample.
            const float out = sample - lastIn + keep * lastOut;
            lastIn = sample;
            lastOut = out;
            // The first pass over a seamless track leaves the samples alone and just brings lastIn
            // and lastOut to where the end leaves them.
            if (pass == 1) sample = out;
        }
    }
}

std::vector<std::int16_t> Track::Pcm(bool backwards) const {
    const size_t frames = _channels[0].samples.size();
    std::vector<std::int16_t> pcm;
    pcm.reserve(frames * _channels.size());
    for (size_t i = 0; i < frames; ++i) {
        for (const Signal& channel : _channels) {
            // Clamped first, as a louder sample would not fit 16 bits. Playing backwards reverses
            // the frames, while left still comes before right within each.
            const float sample = std::clamp(channel.samples[backwards ? frames - 1 - i : i], -1.f, 1.f);
            pcm.push_back(static_cast<std::int16_t>(std::lround(sample * INT16_MAX)));
        }
    }
    return pcm;
}

std::string Track::Wav() const {
    constexpr size_t SampleBytes = sizeof(std::int16_t);
    constexpr size_t HeaderBytes = 36;  // after the first size field
    constexpr size_t FormatBytes = 16;
    constexpr size_t Uncompressed = 1;
    const std::vector<std::int16_t> pcm = Pcm();
    const size_t frameBytes = _channels.size() * SampleBytes;

    std::string file;
    const auto put = [&file](size_t value, int bytes) {
        // Lowest byte first, whatever the machine's own order: 44100 in four bytes is 44 AC 00 00
        // in hexadecimal.
        for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> 8 * i);
    };
    file += "RIFF";
    put(HeaderBytes + pcm.size() * SampleBytes, 4);
    file += "WAVEfmt ";
    put(FormatBytes, 4);
    put(Uncompressed, 2);
    put(_channels.size(), 2);
    put(SampleRate, 4);
    put(SampleRate * frameBytes, 4);
    put(frameBytes, 2);
    put(8 * SampleBytes, 2);
    file += "data";
    put(pcm.size() * SampleBytes, 4);
    for (const std::int16_t sample : pcm) put(static_cast<std::uint16_t>(sample), SampleBytes);
    return file;
}

}  // namespace engine
