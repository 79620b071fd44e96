/*
 * Keeps the lane as a chain of stretches, each a row of points sampled from a height profile.
 * Laying one starts at the cursor and leaves the cursor and the gradient at its end, ready for the
 * next. Queries search the stretches by x and interpolate between two points, so they need at
 * least one stretch and an x that never runs backwards.
 */
#include "content/levels/Track.h"

#include <algorithm>
#include <cmath>

namespace content {
using namespace engine;

namespace {

constexpr float FinestStep = 0.5f;  ///< metres between points where the lane bends
constexpr int MostStepsJoined = 4;
constexpr float Flatness = 0.004f;  ///< metres that the lane may stray from its profile

/// The places along a profile at which it needs a point.
std::vector<float> SamplePlaces(float length, const Track::Profile& profile) {
    // Rounding up keeps a step within FinestStep: 1.2 m gives three steps of 0.4 m.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / FinestStep)));
    const auto place = [&](int step) { return length * static_cast<float>(step) / steps; };
    const auto isStraight = [&](float from, float to) {
        // Compares the middle of the profile with the middle of the chord.
        return std::abs(profile((from + to) / 2) - (profile(from) + profile(to)) / 2) < Flatness;
    };

    std::vector<float> places{0};
    for (int step = 0; step < steps;) {
        // Tries four steps at once and shortens until the part is straight. A single step is
        // always taken, so the loop ends. A flat 10 m gets points every 2 m.
        int stride = std::min(MostStepsJoined, steps - step);
        while (stride > 1 && !isStraight(place(step), place(step + stride))) --stride;
        step += stride;
        places.push_back(place(step));
    }
    return places;
}

}  // namespace

Vec2 Stretch::NormalAt(size_t index) const {
    // At either end the point itself stands in for its missing neighbour. The direction is turned
    // a quarter to the left, so (1, 0) gives (0, 1).
    const Vec2 along = points[std::min(index + 1, points.size() - 1)].at - points[index > 0 ? index - 1 : 0].at;
    return glm::normalize(Vec2(-along.y, along.x));
}

Stretch& Track::Lay(float length, const Profile& profile) {
    // The reference returned holds only until the next stretch is laid, which may move them all.
    Stretch& stretch = _stretches.emplace_back(Stretch{.style = style, .line = _cursor.z});
    const float near = _cursor.z - NearMargin;
    for (const float x : SamplePlaces(length, profile)) {
        stretch.points.push_back({{_cursor.x + x, _cursor.y + profile(x)}, near, near + style.width});
    }
    constexpr float Nudge = 0.02f;
    // Taken from the profile, as the last two points may be too far apart to give the slope at the
    // very end.
    _gradient = (profile(length) - profile(length - Nudge)) / Nudge;
    _cursor = {stretch.points.back().at, _cursor.z};
    return stretch;
}

Stretch& Track::LayFlat(float length) {
    return Lay(length, [](float) { return 0.f; });
}

Stretch& Track::LayCurve(float length, float rise, float endGradient) {
    // The old gradient is copied here, before Lay replaces it.
    return Lay(length, [=, startGradient = _gradient](float x) {
        const float t = x / length;
        // The first term makes the climb and is level at both ends; the second is 0 at both ends
        // and adds the two gradients. Over 10 m with a rise of 2, from gradient 0.2 to 0, the
        // middle is at 1 + 0.25.
        return rise * t * t * (3 - 2 * t) + length * t * (1 - t) * (startGradient * (1 - t) - endGradient * t);
    });
}

Stretch& Track::LayGap(float length, float rise, float depth) {
    Stretch& gap = Lay(length, [=](float x) { return rise * x / length; });
    gap.isGap = true;
    // The cursor is at the far edge by now. From a height of 10 with depth 5, a rise of 2 gives 12
    // - 2 - 5 = 5, and a rise of -2 gives 8 - 0 - 5 = 3.
    gap.floor = _cursor.y - std::max(rise, 0.f) - depth;
    _gradient = 0;
    return gap;
}

void Track::Step(float rise, float shift) {
    _cursor += Vec3(0, rise, shift);
    _gradient = 0;
}

const Stretch& Track::StretchAt(float x) const {
    const auto after = std::ranges::upper_bound(_stretches, x, {}, &Stretch::StartX);
    // Where two stretches meet, the right one counts. Before the first start there is no previous
    // stretch, so the first is used.
    return after == _stretches.begin() ? *after : *std::prev(after);
}

Vec3 Track::PointAt(float x) const {
    const Stretch& stretch = StretchAt(x);
    const auto isBefore = [](float place, const Stretch::Point& point) { return place < point.at.x; };
    // The first and last points are left out of the search, so there is a point on both sides even
    // for an x beyond the ends.
    const auto right = std::upper_bound(stretch.points.begin() + 1, stretch.points.end() - 1, x, isBefore);
    const Vec2 a = std::prev(right)->at;
    const Vec2 b = right->at;
    return {x, Lerp(a.y, b.y, InverseLerp(a.x, b.x, x)), stretch.line};
}

float Track::SlopeAt(float x) const {
    constexpr float Span = 0.1f;
    return glm::degrees(std::atan2(PointAt(x + Span).y - PointAt(x).y, Span));
}

Vec2 Track::HeightRange(float fromX, float toX) const {
    Vec2 range(PointAt(fromX).y);
    const auto include = [&range](float y) { range = {std::min(range.x, y), std::max(range.y, y)}; };
    include(PointAt(toX).y);
    // The stretches lie side by side in one vector, so two addresses span all those between; fromX
    // must not be greater than toX.
    for (const Stretch& stretch : std::span(&StretchAt(fromX), &StretchAt(toX) + 1)) {
        // A pit counts with its full depth even if the range only touches it.
        if (stretch.isGap) include(stretch.floor);
        for (const Stretch::Point& point : stretch.points) {
            if (point.at.x >= fromX && point.at.x <= toX) include(point.at.y);
        }
    }
    return range;
}

}  // namespace content
