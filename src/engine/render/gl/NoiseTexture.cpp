/*
 * Computes a square, tileable texture whose four channels hold different noises. Six octaves are
 * sampled once for each texel, then mixed with a separate set of weights for each pattern, which
 * spares computing the noise anew for each channel.
 */
#include "engine/render/gl/NoiseTexture.h"

#include <glm/gtc/noise.hpp>

#include <array>

#include "engine/geometry/Math.h"

namespace engine::gl {
namespace {

constexpr int Size = 256;
constexpr int Octaves = 6;
using Layers = std::array<float, Octaves>;

Layers LayersAt(int x, int y) {
    Layers layers{};
    for (int octave = 0; octave < Octaves; ++octave) {
        // From 4 cells across the texture to 128. The noise repeats after that same number, so
        // opposite edges meet without a seam.
        const auto cells = static_cast<float>(4 << octave);
        // Perlin noise is zero at cell corners. Without the shift, every second texel of the
        // finest octave, with cells 2 texels wide, would fall on one in each direction.
        layers[octave] = glm::perlin((Vec2(x, y) + 0.37f) * (cells / Size), Vec2(cells));
    }
    return layers;
}

float Blended(const Layers& layers, const Layers& weights) {
    float sum = 0.5f;
    for (int octave = 0; octave < Octaves; ++octave) sum += layers[octave] * weights[octave];
    return sum;
}

}  // namespace

TexturePtr MakeNoiseTexture() {
    constexpr Layers Grain{0.2f, 0.17f, 0.15f, 0.14f, 0.15f, 0.17f};
    constexpr Layers Cloud{0.42f, 0.27f, 0.13f, 0.06f, 0.025f, 0};
    constexpr Layers Swell{0.2f, 0.35f, 0.25f, 0.06f, 0, 0};
    constexpr int LightOffset = 4;  // texels

    std::vector<Layers> field;
    field.reserve(Size * Size);
    for (int i = 0; i < Size * Size; ++i) field.push_back(LayersAt(i % Size, i / Size));

    auto texture = std::make_shared<Texture>(Texture{Size, Size});
    for (size_t i = 0; i < field.size(); ++i) {
        const float cloud = Blended(field[i], Cloud);
        // The same column 4 rows on; the modulo wraps the last rows round to the first, so this
        // channel tiles too.
        const float cloudBeyond = Blended(field[(i + LightOffset * Size) % field.size()], Cloud);
        // A slope of the cloud: 0.5 where it is level, more where it rises towards the later row.
        const float cloudLight = 0.5f + 3 * (cloudBeyond - cloud);
        // In order red, green, blue and alpha; alpha holds a pattern here, not opacity.
        for (const float value : {Blended(field[i], Grain), cloud, cloudLight, Blended(field[i], Swell)}) {
            texture->pixels.push_back(static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)));
        }
    }
    return texture;
}

}  // namespace engine::gl
