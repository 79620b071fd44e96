#pragma once

namespace engine {

enum class Typeface { Text, Title };
enum class Align { Left, Centre, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// How a text looks where its markup says nothing else.
struct TextStyle {
    float size = 24;  ///< canvas units to the em
    Typeface face = Typeface::Text;
    bool bold = false;
    bool italic = false;
    bool capitals = false;
    Align align = Align::Centre;
    float tracking = 0;  ///< ems added between letters

    bool operator==(const TextStyle&) const = default;
};

}  // namespace engine
