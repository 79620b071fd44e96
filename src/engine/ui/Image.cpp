/*
 * Paints a sprite, a vector drawing or a plain rectangle into a frame. Image::Paint settles the
 * colour and the texture, lays the whole region over a box as a Spread, and then paints only the
 * share of that box which the frame and the fill amount leave visible. Texture coordinates are
 * worked out from the uncut box, so cutting a picture does not squeeze it. For a drawing,
 * SettledWidth carries state from one paint to the next to limit how often the raster width
 * changes.
 */
#include "engine/ui/Image.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/scene/Resources.h"
#include "engine/ui/Brush.h"
#include "engine/ui/Drawing.h"

namespace engine {
namespace {

/// A region laid over a box, of which any part can be painted.
struct Spread {
    Box box;
    Region region;

    // Height runs up in the box but down in the region, hence the flip: `box.min` gives a share of
    // (0, 0) and so the region's bottom left. The box must have a size, as it is the divisor.
    Vec2 UvAt(Vec2 local) const {
        const Vec2 share = (local - box.min) / box.Size();
        return glm::mix(region.topLeft, region.bottomRight, Vec2(share.x, 1 - share.y));
    }
    Region RegionOf(const Box& part) const { return {region.texture, UvAt(part.At({0, 1})), UvAt(part.At({1, 0}))}; }

    void Paint(Brush& brush, const Frame& frame, const Box& shown, Color color) const {
        const Box part = box.Within(shown);
        if (!part.IsEmpty()) brush.Quad(frame, part, RegionOf(part), color);
    }
};

// A sprite of 100 x 50 in a box of 100 x 100 has the ratios 1 and 2: Contain keeps it at 100 x 50,
// Cover makes it 200 x 100, which juts out and is cut later. Both stay centred.
Box Scaled(const Box& box, Vec2 natural, Image::Scaling scaling) {
    if (scaling == Image::Scaling::Stretch) return box;
    const Vec2 ratio = box.Size() / natural;
    const float scale = scaling == Image::Scaling::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    return Box{box.Centre(), box.Centre()}.Grown(natural * scale / 2.f);
}

// The round directions get the whole box back, since PaintSector does their cutting.
Box FilledPart(const Box& box, FillDirection direction, float amount) {
    switch (direction) {
        case FillDirection::Right: return {box.min, box.At({amount, 1})};
        case FillDirection::Left: return {box.At({1 - amount, 0}), box.max};
        case FillDirection::Up: return {box.min, box.At({1, amount})};
        case FillDirection::Down: return {box.At({0, 1 - amount}), box.max};
        default: return box;
    }
}

// Fans triangles out from the centre; positive `turns` run clockwise from the top, negative ones
// mirror that. Dividing a ray by its larger component pushes it from the circle out to the box's
// edge.
void PaintSector(Brush& brush, const Frame& frame, const Spread& spread, float turns, Color color) {
    const Box box = spread.box.Within(frame.box);
    const auto corner = [&](Vec2 local) { return Brush::Corner{local, color, spread.UvAt(local)}; };
    const auto onEdge = [&](float turn) {
        const Vec2 ray(std::sin(turn * 2 * Pi), std::cos(turn * 2 * Pi));
        return corner(box.At(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y))));
    };
    // An eighth of a turn never goes round a corner of the box.
    constexpr float Eighth = 0.125f;
    // For 0.3 of a turn the slices end at 0.125, 0.25 and 0.3. The corners of the box fall on
    // slice ends, so the outer side of each triangle follows a single edge.
    for (int slice = 0; slice * Eighth < std::abs(turns); ++slice) {
        const float from = slice * Eighth;
        const float to = std::min(from + Eighth, std::abs(turns));
        brush.Polygon(frame, spread.region.texture,
                      {corner(box.Centre()), onEdge(std::copysign(from, turns)), onEdge(std::copysign(to, turns))});
    }
}

void PaintSlices(Brush& brush, const Frame& frame, const Spread& spread, Vec2 natural, float border, const Box& shown,
                 Color color) {
    // Limiting the edge to half the box keeps the cuts in order: a border of 10 in a width of 12
    // cuts at 6 twice, and the empty middle column is skipped by Spread::Paint.
    const auto cuts = [](const Box& box, float edge) {
        const Box inner = box.Grown(-glm::min(Vec2(edge), box.Size() / 2.f));
        return std::array{box.min, inner.min, inner.max, box.max};
    };
    const Spread source{{Vec2(0), natural}, spread.region};
    const auto from = cuts(source.box, border);
    const auto to = cuts(spread.box, border);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const auto cell = [x, y](const auto& at) { return Box{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}}; };
            Spread{cell(to), source.RegionOf(cell(from))}.Paint(brush, frame, shown, color);
        }
    }
}

}  // namespace

void Image::Paint(Brush& brush, const Frame& frame) {
    const Color color = frame.Shade(_color);
    const float amount = Clamp01(_fillAmount);
    if (color.a <= 0 || amount <= 0 || frame.box.IsEmpty()) return;
    // A sprite may be costly to make, so one that is scrolled out of sight is not asked for.
    if (frame.clip && frame.clip->Within(frame.Bounds()).IsEmpty()) return;

    Spread spread{frame.box, {_texture}};
    const Drawing* drawing = nullptr;
    if (!_texture && !_sprite.empty()) {
        if (Resources<const Texture>::Has(_sprite)) {
            spread.region.texture = Resources<const Texture>::Load(_sprite);
        } else if (drawing = Drawing::Find(_sprite); !drawing) {
            // The name is cleared as it is reported, so later paints show a plain rectangle
            // instead of failing every frame.
            Fail("there is no sprite \"{}\": register it, or draw it in assets/ui", std::exchange(_sprite, {}));
        }
    }

    const TexturePtr& texture = spread.region.texture;
    const Vec2 natural = drawing ? drawing->Size() : texture ? Vec2(texture->width, texture->height) : frame.box.Size();
    const bool sliced = _border > 0;
    spread.box = brush.Snap(frame, sliced ? frame.box : Scaled(frame.box, natural, _scaling));
    // The raster has to be wide enough for the more stretched axis: a 10 x 10 drawing stretched to
    // 20 x 40 is made 40 units wide, not 20.
    if (drawing) {
        const float width = sliced ? natural.x : Scaled(spread.box, natural, Scaling::Cover).Size().x;
        spread.region = drawing->At(SettledWidth(static_cast<int>(std::lround(width * brush.Resolution(frame)))));
    }

    // The fill is measured on the visible picture, not on the frame: half of a picture 50 high
    // shows 25 of it, however high the frame.
    const Box shown = FilledPart(spread.box.Within(brush.Snap(frame, frame.box)), _fillDirection, amount);
    // Relies on the round directions coming last in FillDirection.
    if (amount < 1 && _fillDirection >= FillDirection::Clockwise) {
        PaintSector(brush, frame, spread, _fillDirection == FillDirection::Clockwise ? amount : -amount, color);
    } else if (sliced) {
        PaintSlices(brush, frame, spread, natural, _border, shown, color);
    } else {
        spread.Paint(brush, frame, shown, color);
    }
}

// With a raster of 100, a wanted 130 is first answered with 100, and with 130 once it is wanted
// twice running; 151 or 49 is taken at once. The initial 0 makes any positive first width count as
// far off.
int Image::SettledWidth(int wanted) {
    // While the size is animated, a raster that is roughly right will do.
    const bool farOff = wanted > _rasterWidth * 3 / 2 || wanted < _rasterWidth / 2;
    if (farOff || wanted == _lastWanted) _rasterWidth = wanted;
    _lastWanted = wanted;
    return _rasterWidth;
}

// Looks in the same two places as Image::Paint, so a sprite accepted here is one that it can find.
bool HasSprite(const std::string& sprite) {
    return Resources<const Texture>::Has(sprite) || Drawing::Find(sprite);
}

}  // namespace engine
