#pragma once

#include "engine/render/Texture.h"

namespace engine::gl {

/// Noise that tiles. Red is the grain of surfaces, green the density of clouds, blue the light on them, and alpha a
/// smooth swell for liquids.
TexturePtr MakeNoiseTexture();

}  // namespace engine::gl
