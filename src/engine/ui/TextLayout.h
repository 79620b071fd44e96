#pragma once

#include <vector>

#include "engine/geometry/Math.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

/// A text set in lines. Lengths are canvas units.
struct TextLayout {
    struct Glyph {
        char32_t character;
        const char* sprite;
        Font* font;  ///< null for a sprite
        Vec2 pen;    ///< on the baseline, from the top left corner of the block, y up
        float size;
        std::optional<Color> color;
    };

    std::vector<Glyph> glyphs;  ///< without spaces and breaks
    Vec2 size{0};               ///< the widest line, and all lines' height
    float scale = 1;            ///< how far it was shrunk
    bool overflows = false;
};

struct TextRoom {
    static constexpr float Unbounded = 1e6f;

    Vec2 size{Unbounded};  ///< lines of an unbounded width are aligned within the widest
    bool wraps = true;     ///< between words; a word is never split
    float smallestScale = 1;

    bool operator==(const TextRoom&) const = default;
};

/// The side of an inline sprite and how far it hangs below the baseline, in ems.
inline constexpr float InlineSpriteSide = 1.05f;
inline constexpr float InlineSpriteDrop = 0.17f;

/// Sets `letters` as large as fits the room.
TextLayout LayOutText(const std::vector<Letter>& letters, const TextRoom& room);

}  // namespace engine
