#pragma once

#include <functional>
#include <string_view>

#include "engine/audio/Signal.h"

namespace engine::synth {

struct Note {
    float hertz;    ///< 0 for a drum hit
    float seconds;  ///< how long it is held; it may ring on
};

using Instrument = std::function<Signal(Note)>;

/// The pitch of a name such as "A4" (440), "F#2" or "Bb3". Anything else throws.
float Pitch(std::string_view name);

/// Plays a pattern of steps set apart by blanks. A step is a pitch, a chord such as "A3+C4+E4", "x" for a drum hit,
/// "o" for a soft one, "-" to hold the step before, or "." for a rest. Bar lines, "|", are only for the reader.
Signal Sequence(std::string_view pattern, float stepSeconds, const Instrument& instrument);

}  // namespace engine::synth
