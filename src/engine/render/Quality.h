#pragma once

#include <array>

#include "engine/render/Screen.h"

namespace engine {

/// What a quality level spends.
struct Quality {
    int shadowMapSize;
    float shadowReach;  ///< share of the sun's range
    bool sceneryCastsShadows;
    int lamps;  ///< point lights at a time
    bool grain;
    bool fineEdges;   ///< the upscaler looks for edges at every pixel rather than every fourth
    float particles;  ///< share of those asked for
    int samples;      ///< a pixel, where there is a GPU to take them
    /// Pixels of a 720-line picture, or texels of the shadow map: a mesh whose radius covers fewer is drawn from a
    /// coarse stand-in.
    float coarseBelow;
};

inline constexpr int MostLamps = 5;

inline constexpr std::array<Quality, Screen::BestQuality + 1> Qualities{{
    {512, 0.6f, false, 2, false, false, 0.5f, 1, 24},
    {1024, 1, true, 2, false, true, 0.7f, 1, 16},
    {1024, 1, true, MostLamps, true, true, 0.85f, 1, 16},
    {1536, 1, true, MostLamps, true, true, 1, 4, 12},
    {2048, 1.2f, true, MostLamps, true, true, 1, 4, 8},
}};

inline const Quality& CurrentQuality() {
    return Qualities[Screen::QualityLevel()];
}

}  // namespace engine
