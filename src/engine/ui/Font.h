#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/ui/Atlas.h"
#include "engine/ui/TextStyle.h"

namespace engine {

/// One font file. Measures are in ems, and the same at every size.
class Font {
public:
    /// How many places between two pixels a glyph is rasterised for.
    static constexpr int Phases = 3;

    /// Opened on first use and kept. A missing file throws, with the remedy.
    static Font& Of(Typeface face, bool bold, bool italic);

    /// So that a missing one stops the program at its start, and not at the first label.
    static void OpenAll();

    /// `slanted` leans the glyphs of a font that has no italics.
    explicit Font(const std::string& file, bool slanted = false);
    ~Font();

    bool Has(char32_t character) const;
    float Advance(char32_t character);
    /// What is added to the advance of `left` when `right` follows.
    float Kerning(char32_t left, char32_t right);

    /// Drawn `phase` / Phases of a pixel to the right.
    const Region& Glyph(char32_t character, float pixelsPerEm, int phase);

private:
    struct Libraries;

    std::unique_ptr<Libraries> _libraries;
    std::unordered_map<std::uint64_t, float> _kerning;
};

}  // namespace engine
