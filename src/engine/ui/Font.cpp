/*
 * Opens font files, measures their characters in ems, and rasterises glyphs into the Atlas. Of
 * keeps one Font for each combination of typeface, weight and slope. Advance and Kerning ask
 * HarfBuzz and divide by the units per em, while Glyph has FreeType draw what the Atlas does not
 * hold yet. The FreeType face is shared by all sizes, so Glyph sets size and transform anew before
 * each load.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <hb.h>

#include <array>
#include <cmath>

#include "engine/scene/AssetFiles.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int Subpixels = 64;      ///< FreeType's unit of length, to the pixel
constexpr FT_Fixed One = 0x10000;  ///< and of ratios
constexpr int LargestEm = 512;     ///< pixels

Texture Coverage(const FT_Bitmap& bitmap) {
    Texture picture{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // The coverage goes into all four channels, which makes white with premultiplied
            // alpha, ready to be tinted. A blank glyph gives an empty picture.
            picture.pixels.insert(picture.pixels.end(), 4, bitmap.buffer[y * bitmap.pitch + x]);
        }
    }
    return picture;
}

}  // namespace

/// FreeType draws the glyphs. HarfBuzz measures them, because only it reads the kerning of OpenType tables.
struct Font::Libraries {
    FT_Library freeType = nullptr;
    FT_Face face = nullptr;
    hb_font_t* measurer = nullptr;
    float unitsPerEm = 1;
    FT_Matrix slant{One, 0, 0, One};

    // FreeType frees the face together with its library. This also runs when the constructor of
    // Font fails halfway, and both calls put up with null.
    ~Libraries() {
        hb_font_destroy(measurer);
        FT_Done_FreeType(freeType);
    }
};

Font& Font::Of(Typeface face, bool bold, bool italic) {
    static constexpr std::array Files{"RobotoCondensed-Regular",
                                      "RobotoCondensed-Bold",
                                      "RobotoCondensed-Italic",
                                      "RobotoCondensed-BoldItalic",
                                      "Play-Regular",
                                      "Play-Bold",
                                      "Play-Regular",
                                      "Play-Bold"};
    static std::array<std::unique_ptr<Font>, Files.size()> fonts;
    const bool title = face == Typeface::Title;
    // Has to match the order of Files: a bold italic title is 4 + 2 + 1 = 7. Titles have no italic
    // files, so the upright ones are repeated and leaned.
    const size_t index = 4 * title + 2 * italic + bold;
    if (!fonts[index]) fonts[index] = std::make_unique<Font>(Files[index], title && italic);
    return *fonts[index];
}

void Font::OpenAll() {
    for (const Typeface face : {Typeface::Text, Typeface::Title}) {
        for (const bool bold : {false, true}) {
            for (const bool italic : {false, true}) Of(face, bold, italic);
        }
    }
}

Font::Font(const std::string& file, bool slanted) : _libraries(std::make_unique<Libraries>()) {
    const std::string path = ProgramFolder() + "fonts/" + file + ".ttf";
    if (FT_Init_FreeType(&_libraries->freeType) ||
        FT_New_Face(_libraries->freeType, path.c_str(), 0, &_libraries->face)) {
        Fail("cannot open the font {}: run ./play, which installs fonts-play and fonts-roboto-unhinted", path);
    }
    hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
    hb_face_t* face = hb_face_create(blob, 0);
    _libraries->measurer = hb_font_create(face);
    // A new HarfBuzz font measures in the font's own units, so dividing by this gives ems.
    _libraries->unitsPerEm = static_cast<float>(hb_face_get_upem(face));
    // The font holds on to its face, and the face to its blob, so our own references can go.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    // Moves each point right by a fifth of its height: 10 pixels above the baseline becomes 2 to
    // the right.
    if (slanted) _libraries->slant.xy = One / 5;
}

// Defined here because the unique_ptr needs the complete Libraries to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_libraries->measurer, character, &glyph);
}

float Font::Advance(char32_t character) {
    hb_codepoint_t glyph = 0;
    hb_font_get_nominal_glyph(_libraries->measurer, character, &glyph);
    return hb_font_get_glyph_h_advance(_libraries->measurer, glyph) / _libraries->unitsPerEm;
}

float Font::Kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so AV and VA are separate entries. The entry
    // starts at 0 and stays so if the pair cannot be measured.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right, 0);
    if (!isNew) return entry->second;

    const std::array<std::uint32_t, 2> pair{left, right};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer);
    // Shaping applies the kerning to the advance of the first glyph. If that is 1250 units in the
    // pair and 1300 alone, at 2000 to the em, the kerning is -0.025.
    hb_shape(_libraries->measurer, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    // A pair that became a ligature is drawn as two plain letters.
    if (count == pair.size()) entry->second = places[0].x_advance / _libraries->unitsPerEm - Advance(left);
    hb_buffer_destroy(buffer);
    return entry->second;
}

const Region& Font::Glyph(char32_t character, float pixelsPerEm, int phase) {
    // In 64ths of a pixel, so 18.3 pixels become 1171, and sizes that round alike share a raster.
    const auto size = static_cast<std::uint32_t>(std::lround(std::clamp<float>(pixelsPerEm, 1, LargestEm) * Subpixels));
    Atlas& atlas = GetSystem<Atlas>();
    // With `phase` from 0 to 2 each pair has its own number: character 65 in phase 2 is 197.
    const Atlas::Key key{this, character * Phases + phase, size};
    if (const Region* known = atlas.Find(key)) return *known;

    FT_Face face = _libraries->face;
    // The three phases shift by 0, 21 and 42 of 64 parts of a pixel.
    FT_Vector shift{phase * Subpixels / Phases, 0};
    // A resolution of 0 means 72 dpi, where a point is a pixel.
    FT_Set_Char_Size(face, 0, size, 0, 0);
    FT_Set_Transform(face, &_libraries->slant, &shift);
    // A failure is stored as an empty picture, so that it is not tried again on every draw.
    if (FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT)) return atlas.Add(key, {});
    return atlas.Add(key, Coverage(face->glyph->bitmap), Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top));
}

}  // namespace engine
