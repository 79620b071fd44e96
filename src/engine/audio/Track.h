#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Signal.h"

namespace engine {

/// The samples of a clip, into which its recipe mixes signals.
class Track {
public:
    explicit Track(const ClipFormat& format);

    const std::vector<synth::Signal>& Channels() const { return _channels; }

    /// `pan` runs from -1, left, to 1. What lasts past the end comes round to the start of a seamless track, and is
    /// faded out in any other.
    void Mix(const synth::Signal& signal, float gain = 1, float pan = 0);
    /// Scales the track so that its highest sample is `peak`.
    void SetPeak(float peak);
    /// Scales the track to a root mean square of about `loudness`, rounding off the peaks that would clip, and takes
    /// out any offset from zero.
    void SetLoudness(float loudness);

    /// Sixteen-bit samples, with the channels interleaved.
    std::vector<std::int16_t> Pcm(bool backwards = false) const;
    /// The bytes of a WAV file.
    std::string Wav() const;

private:
    /// A gentle high-pass filter, far below anything heard.
    void RemoveOffset(synth::Signal& channel) const;

    std::vector<synth::Signal> _channels;
    bool _seamless;
};

}  // namespace engine
