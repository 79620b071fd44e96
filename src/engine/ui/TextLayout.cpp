#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <string_view>

#include "engine/ui/Font.h"

namespace engine {
namespace {

// In ems, and the same for both typefaces, so that mixing them keeps the lines even.
constexpr float Ascent = 0.93f;
constexpr float Descent = 0.25f;
constexpr float SpriteGap = 0.08f;

constexpr float ShrinkStep = 0.05f;
constexpr float Slack = 0.5f;  ///< units by which a text may be too big and still count as fitting

/// The letters from `begin` up to `end`, where the break or the space that ends the line stands.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;
    float baseline = 0;
};

Font* FontOf(const Letter& letter) {
    if (letter.sprite) return nullptr;
    Font& own = Font::Of(letter.style.face, letter.style.bold, letter.style.italic);
    if (own.Has(letter.character)) return &own;
    const Typeface other = letter.style.face == Typeface::Text ? Typeface::Title : Typeface::Text;
    return &Font::Of(other, letter.style.bold, letter.style.italic);
}

/// Sets a text at its full size; shrinking is setting it in a larger room and scaling the result.
class Typesetter {
public:
    explicit Typesetter(const std::vector<Letter>& letters) : _letters(letters) {
        for (const Letter& letter : letters) _fonts.push_back(FontOf(letter));
        _pens.push_back(0);
        for (size_t i = 0; i < letters.size(); ++i) _pens.push_back(_pens.back() + Advance(i));
    }

    /// Returns the size of the block.
    Vec2 BreakLines(float width) {
        _lines.clear();
        for (size_t begin = 0; begin < _letters.size(); begin = _lines.back().end + 1) {
            _lines.push_back(LineFrom(begin, width));
        }
        return StackLines();
    }

    std::vector<TextLayout::Glyph> Glyphs(float width, float scale) const {
        std::vector<TextLayout::Glyph> glyphs;
        for (const Line& line : _lines) {
            const float indent = (width - line.width) * static_cast<float>(_letters[line.begin].style.align) / 2;
            for (size_t i = line.begin; i < line.end; ++i) {
                const Letter& letter = _letters[i];
                if (letter.character == U' ') continue;
                const float gap = letter.sprite ? SpriteGap * letter.style.size : 0;
                const Vec2 pen(indent + _pens[i] - _pens[line.begin] + gap, -line.baseline);
                glyphs.push_back(
                    {letter.character, letter.sprite, _fonts[i], pen * scale, letter.style.size * scale, letter.color});
            }
        }
        return glyphs;
    }

private:
    float Advance(size_t i) const {
        const Letter& letter = _letters[i];
        if (letter.sprite) return (InlineSpriteSide + 2 * SpriteGap) * letter.style.size;
        if (letter.character == U'\n') return 0;
        float ems = _fonts[i]->Advance(letter.character) + letter.style.tracking;
        if (i + 1 < _letters.size() && _fonts[i + 1] == _fonts[i]) {
            ems += _fonts[i]->Kerning(letter.character, _letters[i + 1].character);
        }
        return ems * letter.style.size;
    }

    /// French sets a space before these marks, but never starts a line with one.
    bool MayBreakAt(size_t i) const {
        constexpr std::u32string_view Clinging = U" !?:;»%";
        return _letters[i].character == U' ' && i + 1 < _letters.size() &&
               Clinging.find(_letters[i + 1].character) == Clinging.npos;
    }

    Line LineFrom(size_t begin, float width) const {
        std::optional<Line> fitting;
        Line line{.begin = begin};
        for (line.end = begin; line.end < _letters.size() && _letters[line.end].character != U'\n'; ++line.end) {
            if (MayBreakAt(line.end) && line.width > 0) fitting = line;
            if (_letters[line.end].character == U' ') continue;
            line.width = _pens[line.end + 1] - _pens[begin];
            if (fitting && line.width > width + Slack) return *fitting;
        }
        return line;
    }

    float LargestSizeIn(const Line& line) const {
        float size = _letters[line.begin].style.size;
        for (size_t i = line.begin; i < line.end; ++i) size = std::max(size, _letters[i].style.size);
        return size;
    }

    Vec2 StackLines() {
        Vec2 block(0);
        const Line* above = nullptr;
        for (Line& line : _lines) {
            const float size = LargestSizeIn(line);
            const std::optional<float> fixed = above ? _letters[above->end].lineHeight : std::nullopt;
            line.baseline = fixed ? above->baseline + *fixed : block.y + Ascent * size;
            // A label and its value share a baseline, and need room side by side.
            const float shared = fixed == 0.f ? above->width : 0;
            block = glm::max(block, Vec2(line.width + shared, line.baseline + Descent * size));
            above = &line;
        }
        return block;
    }

    const std::vector<Letter>& _letters;
    std::vector<Font*> _fonts;
    std::vector<float> _pens;  ///< where each letter would start if all stood in one line, and where the last ends
    std::vector<Line> _lines;
};

}  // namespace

TextLayout LayOutText(const std::vector<Letter>& letters, const TextRoom& room) {
    Typesetter typesetter(letters);
    TextLayout layout;
    const float smallest = std::max(room.smallestScale, ShrinkStep);
    for (;; layout.scale = std::max(layout.scale - ShrinkStep, smallest)) {
        layout.size =
            typesetter.BreakLines(room.wraps ? room.size.x / layout.scale : TextRoom::Unbounded) * layout.scale;
        layout.overflows = layout.size.x > room.size.x + Slack || layout.size.y > room.size.y + Slack;
        if (!layout.overflows || layout.scale <= smallest) break;
    }
    const float width = room.size.x >= TextRoom::Unbounded ? layout.size.x : room.size.x;
    layout.glyphs = typesetter.Glyphs(width / layout.scale, layout.scale);
    return layout;
}

}  // namespace engine
