#include "engine/ui/Plate.h"

#include <array>
#include <cmath>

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

}  // namespace

void Plate::Paint(Brush& brush, const Frame& frame) {
    const Box box = brush.Snap(frame, frame.box);
    if (box.IsEmpty() || _color.a <= 0 || frame.Magnification() <= 0) return;
    const float pixel = 1 / (brush.PixelsPerUnit() * frame.Magnification());
    const Outline outside = Trace(*this, box, -pixel / 2);
    const Outline edge = Trace(*this, box, pixel / 2);

    if (_from.a > 0 || _to.a > 0) {
        const Color from = frame.Shade(_from * _color);
        const Color to = frame.Shade(_to * _color);
        const auto fill = [&](Vec2 point) {
            const Vec2 share = (point - box.min) / box.Size();
            return Brush::Corner{point, Lerp(from, to, _sideways ? share.x : 1 - share.y)};
        };
        for (size_t i = 2; i < edge.size(); ++i) {
            brush.Polygon(frame, nullptr, {fill(edge[0]), fill(edge[i - 1]), fill(edge[i])});
        }
        PaintBand(brush, frame, outside, Cleared(fill), edge, fill);
    }

    if (_lineColor.a > 0) {
        const Color color = frame.Shade(_lineColor.WithAlpha(_lineColor.a * _color.a));
        const auto line = [color](Vec2 point) { return Brush::Corner{point, color}; };
        const float width = std::max(_lineWidth, pixel);
        const Outline inner = Trace(*this, box, width - pixel / 2);
        PaintBand(brush, frame, outside, Cleared(line), edge, line);
        PaintBand(brush, frame, edge, line, inner, line);
        PaintBand(brush, frame, inner, line, Trace(*this, box, width + pixel / 2), Cleared(line));
    }
}

}  // namespace engine
