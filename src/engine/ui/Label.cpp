/*
 * Lays out rich text and paints it glyph by glyph, as font characters or inline sprites. LayOut
 * keeps the last layout, and Fit, Block, Omitted and Paint all go through it, so measuring and
 * painting agree as long as they pass the same size. Glyph pens are relative to the top left
 * corner of the band that Block returns.
 */
#include "engine/ui/Label.h"

#include <cmath>

#include "engine/scene/Log.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Drawing.h"
#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {

constexpr float ShadowDrop = 0.07f;  ///< ems

void PaintCharacter(Brush& brush, const Frame& frame, const TextLayout::Glyph& glyph, Vec2 pen, Color color) {
    const float resolution = brush.Resolution(frame);
    // The raster starts on a whole pixel, and the rest of the way is drawn into it.
    Vec2 start = brush.Snap(frame, pen);
    // Snapping may round to the right; stepping back a pixel keeps the remainder from being
    // negative.
    if (start.x > pen.x) start.x -= 1 / resolution;
    // The remainder in pixels picks one of the font's horizontal offsets: with four phases, 0.6 of
    // a pixel would give phase 2. The clamp catches a remainder of a whole pixel, which would give
    // one phase too many.
    const int phase = std::clamp(static_cast<int>((pen.x - start.x) * resolution * Font::Phases), 0, Font::Phases - 1);

    const Region& region = glyph.font->Glyph(glyph.character, glyph.size * resolution, phase);
    const Vec2 topLeft = start + region.bearing / resolution;
    const Vec2 size = region.pixels / resolution;
    brush.Quad(frame, {topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)}, region, color);
}

void PaintSprite(Brush& brush, const Frame& frame, const TextLayout::Glyph& glyph, Vec2 pen, Color color) {
    const Drawing* drawing = Drawing::Find(glyph.sprite);
    if (!drawing) Fail("assets/ui/{}.svg is missing: the assets folder belongs beside the program", glyph.sprite);
    const float resolution = brush.Resolution(frame);
    // Rounded to whole pixels and divided back below, so that the raster is not resampled to a
    // fractional size.
    const float pixels = std::round(glyph.size * InlineSpriteSide * resolution);
    const Vec2 corner = brush.Snap(frame, pen - Vec2(0, glyph.size * InlineSpriteDrop));
    brush.Quad(frame, {corner, corner + pixels / resolution}, drawing->At(static_cast<int>(pixels)), color);
}

}  // namespace

// The layout with all that it was made from. Anything new that affects the layout has to be added
// here and to the comparison in LayOut, or stale text stays on the screen.
struct Label::Cache {
    std::string text;
    TextStyle style;
    TextRoom room;
    TextLayout layout;
};

// Defined here because the unique_ptr needs the complete Cache, which the header only declares.
Label::Label() = default;
Label::~Label() = default;

// The reference holds only until a call that lays the text out anew. There is one entry, so
// alternating between two sizes repeats the work each time. Colour and vertical alignment are
// applied later and do not void it.
const TextLayout& Label::LayOut(Vec2 size) {
    const TextRoom room{{_fitsWidth ? TextRoom::Unbounded : size.x, _fitsHeight ? TextRoom::Unbounded : size.y},
                        _wraps,
                        _smallestScale};
    if (!_cache || _cache->text != _text || _cache->style != _style || _cache->room != room) {
        _cache = std::make_unique<Cache>(Cache{_text, _style, room, LayOutText(ParseRichText(_text, _style), room)});
    }
    return _cache->layout;
}

Vec2 Label::Fit(Vec2 size) {
    if (!_fitsWidth && !_fitsHeight) return size;
    const Vec2 needed = LayOut(size).size;
    return {_fitsWidth ? needed.x : size.x, _fitsHeight ? needed.y : size.y};
}

Box Label::Block(const Box& box) {
    const Vec2 size = LayOut(box.Size()).size;
    // The alignment counts as 0, 1 or 2 halves of the free height. A box from 0 to 100 with 40 of
    // text and the value 1 gives a top of 70 and a band from 30 to 70.
    const float top = box.max.y - (box.Size().y - size.y) * static_cast<float>(_verticalAlign) / 2;
    return {{box.min.x, top - size.y}, {box.max.x, top}};
}

bool Label::Omitted(Vec2 size) {
    return _omitsWhenTooLong && LayOut(size).overflows;
}

void Label::Paint(Brush& brush, const Frame& frame) {
    if (_text.empty() || _color.a <= 0 || Omitted(frame.box.Size())) return;
    const TextLayout& layout = LayOut(frame.box.Size());
    const Vec2 corner = Block(frame.box).At({0, 1});

    // All shadows are painted before any glyph, so none falls on a neighbouring letter. At a size
    // of 20 they lie 0.7 to the right and 1.4 down.
    if (_shadow.a > 0) {
        const Color shadow = _shadow.WithAlpha(_shadow.a * _color.a * frame.alpha);
        for (const TextLayout::Glyph& glyph : layout.glyphs) {
            const Vec2 pen = corner + glyph.pen + Vec2(0.5f, -1) * glyph.size * ShadowDrop;
            (glyph.sprite ? PaintSprite : PaintCharacter)(brush, frame, glyph, pen, shadow);
        }
    }
    for (const TextLayout::Glyph& glyph : layout.glyphs) {
        // The label's alpha is set to 1 here because the next line multiplies it in; otherwise an
        // alpha of 0.5 would come out as 0.25.
        const Color own = glyph.sprite ? White : glyph.color.value_or(_color.WithAlpha(1));
        const Color color = frame.Shade(own.WithAlpha(own.a * _color.a));
        (glyph.sprite ? PaintSprite : PaintCharacter)(brush, frame, glyph, corner + glyph.pen, color);
    }
}

}  // namespace engine
