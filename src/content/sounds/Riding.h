#pragma once

#include <vector>

#include "engine/audio/Signal.h"

namespace content::sounds {

/// How a kind of ground answers a wheel.
struct Ground {
    const char* name;  ///< a member of GroundTypesSfx
    engine::synth::Signal (*landing)(int take);
    engine::synth::Signal (*skid)();
};

const std::vector<Ground>& Grounds();

}  // namespace content::sounds
