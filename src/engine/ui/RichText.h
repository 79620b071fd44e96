#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry/Color.h"
#include "engine/ui/TextStyle.h"

namespace engine {

/// A character, a line break or an inline sprite, with the style in force where it stands.
struct Letter {
    char32_t character = 0;        ///< '\n' for a break
    const char* sprite = nullptr;  ///< a drawing, in place of the character
    TextStyle style;
    std::optional<Color> color;
    std::optional<float> lineHeight;  ///< canvas units to the next baseline, in place of what the letters need
};

/// Reads <br>, <b>, <i>, <size=24>, <#ffcc00> or <color=#ffcc00>, <align=left|center|right>, <line-height=0|1em>,
/// <font=...> (the title typeface) and <sprite=0..7>. Tags may nest, overlap and stay open. Anything else between angle
/// brackets is plain text, and so is a byte that is not UTF-8.
std::vector<Letter> ParseRichText(std::string_view text, const TextStyle& style);

}  // namespace engine
