#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/geometry/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/System.h"

namespace engine {

/// A picture that is part of a texture.
struct Region {
    TexturePtr texture;
    Vec2 topLeft{0};  ///< texture coordinates
    Vec2 bottomRight{1};
    Vec2 pixels{0};
    Vec2 bearing{0};  ///< of a glyph: pixels from the pen to the top left corner, y up
};

/// Keeps rasterised glyphs and drawings, the small ones side by side so that they are drawn in one batch.
class Atlas : public System {
public:
    struct Key {
        const void* source;  ///< a font or a drawing
        std::uint32_t item;
        std::uint32_t size;

        bool operator==(const Key&) const = default;
    };

    const Region* Find(const Key& key) const;
    const Region& Add(const Key& key, Texture picture, Vec2 bearing = Vec2(0));
    /// In a texture of its own, whose edges clamp rather than fade into a neighbour's gutter: for a picture that is
    /// stretched far.
    const Region& AddAlone(const Key& key, Texture picture);
    /// Forgets everything once too much has piled up; what is still in use comes back as it is drawn.
    void Tidy();

private:
    struct KeyHash {
        size_t operator()(const Key& key) const;
    };

    Region Pack(const Texture& picture);
    /// Clear but for a white square in its corner, for shapes of plain colour.
    static std::shared_ptr<Texture> NewPage();

    std::unordered_map<Key, Region, KeyHash> _regions;
    std::shared_ptr<Texture> _page;  ///< the one being filled, row by row
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
    size_t _bytes = 0;
};

}  // namespace engine
