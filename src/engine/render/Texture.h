#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// A picture in main memory. The renderer uploads it when it is first drawn, and again whenever `revision` changes.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< RGBA with premultiplied alpha, top row first
    unsigned revision = 0;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
