#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// A picture in main memory. The renderer uploads it when it is first drawn, and again whenever `revision` changes.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  ///< RGBA with premultiplied alpha, top row first
    unsigned revision = 0;
    /// If kept, the revision at which each row last changed, so that only those rows are uploaded again; a picture
    /// that grows piece by piece is worth it.
    std::vector<unsigned> rowRevisions;
    /// If set, where the picture is opaque white, so that shapes of plain colour can be drawn from it and join the
    /// batch of what else is drawn from it.
    std::optional<glm::vec2> plainUv;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace engine
