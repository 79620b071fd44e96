#include "engine/ui/Plate.h"

#include <array>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/scene/World.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Brush.h"

namespace engine {
namespace {

using Outline = std::vector<Vec2>;

/// The plate's edge moved `inset` units inwards, clockwise. Every inset gives the same number of points.
Outline Trace(const Plate& plate, const Box& box, float inset) {
    static const std::array<Vec2, 4> Outwards{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
    constexpr float CutLostPerInset = 0.586f;  // 2 - sqrt 2, which keeps the diagonal parallel
    constexpr int ArcSteps = 10;

    const Vec2 half = box.Size() / 2.f;
    const Vec2 reach = glm::max(half - inset, 0.f);
    Outline outline;
    for (int i = 0; i < 4; ++i) {
        const float full = std::min({plate._corners[i], half.x, half.y});
        const int steps = full <= 0 ? 0 : plate._round ? ArcSteps : 1;
        const float radius = steps == 0 ? 0 : std::max(full - inset * (plate._round ? 1 : CutLostPerInset), 0.f);
        const Vec2 centre = box.Centre() + Outwards[i] * (reach - radius);
        for (int step = 0; step <= steps; ++step) {
            const float angle = Pi - (i + step / std::max<float>(steps, 1)) * Pi / 2;
            outline.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        }
    }
    return outline;
}

template <class Outer, class Inner>
void PaintBand(Brush& brush, const Frame& frame, const Outline& outer, Outer outerCorner, const Outline& inner,
               Inner innerCorner) {
    for (size_t i = 0, last = outer.size() - 1; i < outer.size(); last = i++) {
        brush.Polygon(
            frame, nullptr,
            {outerCorner(outer[last]), outerCorner(outer[i]), innerCorner(inner[i]), innerCorner(inner[last])});
    }
}

/// The same corners, but clear: the far side of the one-pixel band that smooths an edge.
template <class MakeCorner>
auto Cleared(MakeCorner corner) {
    return [corner](Vec2 point) { return Brush::Corner{point, corner(point).color.WithAlpha(0)}; };
}

/// The radius of every corner, if the plate is round and they are all alike and rounded.
std::optional<float> EvenRounding(const Plate& plate, const Box& box) {
    if (!plate._round) return std::nullopt;
    const Vec2 half = box.Size() / 2.f;
    const auto radius = [&](int corner) { return std::min({plate._corners[corner], half.x, half.y}); };
    for (int corner = 1; corner < 4; ++corner) {
        if (radius(corner) != radius(0)) return std::nullopt;
    }
    return radius(0) > 0 ? std::optional(radius(0)) : std::nullopt;
}

/// A corner of a round plate as a picture: a quarter of a disc of `radius` texels, or of a ring `line` texels
/// wide inside its edge. A clear texel lies round it, and it runs half a texel past its centre lines, where the
/// straight edges and the middle of the plate are sampled.
struct QuarterMask {
    static constexpr int Margin = 1;
    static constexpr float Steps = 8;  ///< radii and widths are rounded to eighths of a texel

    Region region;
    float radius;  ///< texels, as rounded
    float centre;  ///< texels from the outer edges to the centre lines
    float side;    ///< texels
    bool hollow;   ///< clear in the middle, which need not be drawn

    QuarterMask(float wantedRadius, float line) {
        radius = std::max(std::round(wantedRadius * Steps), 1.f) / Steps;
        line = std::round(line * Steps) / Steps;
        centre = Margin + radius;
        side = std::ceil(centre + 0.5f);
        hollow = line > 0 && line + 1.5f <= radius;
        static const char Source = 0;
        const Atlas::Key key{&Source, static_cast<std::uint32_t>(line * Steps),
                             static_cast<std::uint32_t>(radius * Steps)};
        Atlas& atlas = GetSystem<Atlas>();
        const Region* known = atlas.Find(key);
        region = known ? *known : atlas.Add(key, Rasterise(line));
    }

    /// Texture coordinates of a point so many texels from the outer edges.
    Vec2 Uv(Vec2 texels) const { return glm::mix(region.topLeft, region.bottomRight, texels / side); }

private:
    Texture Rasterise(float line) const {
        const int texels = static_cast<int>(side);
        Texture picture{texels, texels, std::vector<std::uint8_t>(size_t{4} * texels * texels)};
        for (int y = 0; y < texels; ++y) {
            for (int x = 0; x < texels; ++x) {
                // One texel of smoothing across each edge, as a plate's triangles have.
                const float inside = radius - glm::length(Vec2(x, y) + 0.5f - centre) + 0.5f;
                float cover = Clamp01(inside);
                if (line > 0) cover -= Clamp01(inside - line);
                std::fill_n(picture.pixels.begin() + 4 * (y * texels + x), 4,
                            static_cast<std::uint8_t>(std::lround(cover * 255)));
            }
        }
        return picture;
    }
};

/// A round plate drawn from a corner picture, three by three pieces a layer however large it is: a disc's edge is
/// many thin triangles, each of which costs a software rasteriser as much as a large one.
void PaintSliced(Brush& brush, const Frame& frame, const Box& box, float radius, const QuarterMask& mask,
                 const std::function<Color(Vec2)>& color) {
    const float unitsPerTexel = radius / mask.radius;
    const float margin = QuarterMask::Margin * unitsPerTexel;
    const std::array<Vec2, 4> at{box.min - margin, box.min + radius, box.max - radius, box.max + margin};
    const std::array<float, 4> texels{0, mask.centre, mask.centre, 0};
    const auto corner = [&](int x, int y) {
        const Vec2 point(at[x].x, at[y].y);
        return Brush::Corner{point, color(point), mask.Uv({texels[x], texels[y]})};
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const bool isEmpty = at[x + 1].x <= at[x].x || at[y + 1].y <= at[y].y;
            if (isEmpty || (x == 1 && y == 1 && mask.hollow)) continue;
            brush.Polygon(frame, mask.region.texture,
                          {corner(x, y), corner(x + 1, y), corner(x + 1, y + 1), corner(x, y + 1)});
        }
    }
}

/// What a plate shows, in the colours that come out on the canvas.
struct Layers {
    std::function<Color(Vec2)> fill;  ///< none without a gradient
    std::optional<Color> line;
    float lineWidth;  ///< units, at least a pixel
    float pixel;      ///< units
};

void PaintTraced(Brush& brush, const Frame& frame, const Plate& plate, const Box& box, const Layers& layers) {
    const Outline outside = Trace(plate, box, -layers.pixel / 2);
    const Outline edge = Trace(plate, box, layers.pixel / 2);
    if (layers.fill) {
        const auto fill = [&](Vec2 point) { return Brush::Corner{point, layers.fill(point)}; };
        for (size_t i = 2; i < edge.size(); ++i) {
            brush.Polygon(frame, nullptr, {fill(edge[0]), fill(edge[i - 1]), fill(edge[i])});
        }
        PaintBand(brush, frame, outside, Cleared(fill), edge, fill);
    }
    if (layers.line) {
        const auto line = [color = *layers.line](Vec2 point) { return Brush::Corner{point, color}; };
        const Outline inner = Trace(plate, box, layers.lineWidth - layers.pixel / 2);
        PaintBand(brush, frame, outside, Cleared(line), edge, line);
        PaintBand(brush, frame, edge, line, inner, line);
        PaintBand(brush, frame, inner, line, Trace(plate, box, layers.lineWidth + layers.pixel / 2), Cleared(line));
    }
}

void PaintRound(Brush& brush, const Frame& frame, const Box& box, float radius, const Layers& layers) {
    const float texelsPerUnit = brush.Resolution(frame);
    if (layers.fill) PaintSliced(brush, frame, box, radius, QuarterMask(radius * texelsPerUnit, 0), layers.fill);
    if (layers.line) {
        const QuarterMask mask(radius * texelsPerUnit, layers.lineWidth * texelsPerUnit);
        PaintSliced(brush, frame, box, radius, mask, [color = *layers.line](Vec2) { return color; });
    }
}

}  // namespace

void Plate::Paint(Brush& brush, const Frame& frame) {
    const Box box = brush.Snap(frame, frame.box);
    if (box.IsEmpty() || _color.a <= 0 || frame.Magnification() <= 0) return;
    Layers layers{.pixel = 1 / (brush.PixelsPerUnit() * frame.Magnification())};
    if (_from.a > 0 || _to.a > 0) {
        layers.fill = [&box, from = frame.Shade(_from * _color), to = frame.Shade(_to * _color),
                       sideways = _sideways](Vec2 point) {
            const Vec2 share = (point - box.min) / box.Size();
            return Lerp(from, to, sideways ? share.x : 1 - share.y);
        };
    }
    if (_lineColor.a > 0) layers.line = frame.Shade(_lineColor.WithAlpha(_lineColor.a * _color.a));
    layers.lineWidth = std::max(_lineWidth, layers.pixel);

    if (const std::optional<float> radius = EvenRounding(*this, box)) {
        PaintRound(brush, frame, box, *radius, layers);
    } else {
        PaintTraced(brush, frame, *this, box, layers);
    }
}

}  // namespace engine
