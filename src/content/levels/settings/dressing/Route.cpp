/*
 * Turns a track into the simplified, gapless course that the dressing is laid out along. Stretches
 * become beds, with level ones in place of ramps and 400 m added at both ends. Beds are then
 * grouped into legs by area, and sampled into smoothed contours for the corridor's edges and top.
 * Lookups by x search these sorted lists and settle for the first or last entry when x lies
 * outside. The route keeps a reference to the track and pointers to the setting's areas, so both
 * must outlive it.
 */
#include "content/levels/settings/dressing/Route.h"

#include <algorithm>
#include <numeric>

#include "engine/scene/Log.h"

namespace content {
using namespace engine;

namespace {

constexpr float RunOn = 400;         ///< metres past each end, which is further than anyone sees
constexpr float LongestEdge = 4.1f;  ///< metres between points
constexpr float Tolerance = 0.02f;   ///< metres by which what is seen may stray from what is ridden
constexpr int SmoothingReach = 2;    ///< samples to either side

using Points = std::vector<Stretch::Point>;

// True if one edge can replace all points between the two: it must be shorter than LongestEdge and
// pass within Tolerance of their heights. Only heights are compared, not `near` and `far`.
bool CanJoin(const Points& points, size_t from, size_t to) {
    const Vec2 a = points[from].at, b = points[to].at;
    const auto liesBetween = [&](const Stretch::Point& point) {
        return std::abs(Lerp(a.y, b.y, InverseLerp(a.x, b.x, point.at.x)) - point.at.y) < Tolerance;
    };
    return b.x - a.x < LongestEdge && std::all_of(&points[from], &points[to], liesBetween);
}

// Greedy: a point is dropped as long as the edge from the last kept point can reach the one after
// it. On a flat line with a point every metre, 0, 4 and 8 stay, since 5 m would be too long. The
// first and last points are kept, so neighbouring stretches still meet.
Stretch Simplified(Stretch stretch) {
    Points kept{stretch.points.front()};
    for (size_t from = 0, to = 1; to < stretch.points.size(); ++to) {
        if (to + 1 < stretch.points.size() && CanJoin(stretch.points, from, to + 1)) continue;
        kept.push_back(stretch.points[from = to]);
    }
    stretch.points = std::move(kept);
    return stretch;
}

// Takes style, line and the width at the first point from `like`, but not `isGap`.
Stretch LevelStretch(const Stretch& like, float fromX, float toX, float y) {
    Stretch level{.style = like.style, .line = like.line};
    const int steps = static_cast<int>(std::ceil((toX - fromX) / LongestEdge));
    for (int i = 0; i <= steps; ++i) {
        // The last point is exactly `toX`, not a rounded Lerp, so the next stretch joins on
        // without a crack. For 400 m there are 98 steps of about 4.08 m.
        const float x = i == steps ? toX : Lerp(fromX, toX, static_cast<float>(i) / steps);
        level.points.push_back({{x, y}, like.points.front().near, like.points.front().far});
    }
    return level;
}

bool IsRamp(const Stretch& stretch) {
    return !stretch.isGap && stretch.style.support == Support::Ramp;
}

/// A run of ramps stands on more of what leads to it or, after a gap, of what follows it.
void AddRampBeds(std::span<const Stretch> ramps, const Stretch* before, const Stretch* after,
                 std::vector<Stretch>& beds) {
    const Stretch* model = before && !before->isGap ? before : after && !after->isGap ? after : nullptr;
    // One height for the whole run, so that ramps in a row share a level bed. If they rise from 2
    // to 5, it lies at 1.97.
    float lowest = ramps.front().points.front().at.y;
    for (const Stretch& ramp : ramps) {
        for (const Stretch::Point& point : ramp.points) lowest = std::min(lowest, point.at.y);
    }
    constexpr float Sunk = 0.03f;  // so that the ramp's foot and its bed are not one plane
    for (const Stretch& ramp : ramps) {
        // This reference is only good until the next emplace_back, which may move the beds.
        LaneStyle& style = beds.emplace_back(LevelStretch(ramp, ramp.StartX(), ramp.EndX(), lowest - Sunk)).style;
        style.ground = model ? model->style.ground : Ground::soil;
        style.support = model ? model->style.support : Support::Bank;
    }
}

std::vector<Stretch> BedsOf(const Track& track) {
    const std::vector<Stretch>& all = track.Stretches();
    std::vector<Stretch> beds;
    for (auto next = all.begin(); next != all.end();) {
        const auto first = next;
        // Takes in a whole run of ramps at once; if `next` has not moved, the stretch is no ramp
        // and is copied by itself.
        next = std::find_if_not(first, all.end(), IsRamp);
        if (next == first) {
            beds.push_back(Simplified(*next++));
        } else {
            AddRampBeds({first, next}, first == all.begin() ? nullptr : &first[-1],
                        next == all.end() ? nullptr : &*next, beds);
        }
    }
    const Vec2 start = beds.front().points.front().at, end = beds.back().points.back().at;
    // The run-on keeps the height of the track's end. The track must have at least one stretch.
    beds.insert(beds.begin(), LevelStretch(beds.front(), start.x - RunOn, start.x, start.y));
    beds.push_back(LevelStretch(beds.back(), end.x, end.x + RunOn, end.y));
    return beds;
}

std::vector<Stretch> RampsOf(const Track& track) {
    std::vector<Stretch> ramps;
    std::ranges::copy_if(track.Stretches(), std::back_inserter(ramps), IsRamp);
    return ramps;
}

std::vector<Route::Leg> LegsOf(const Setting& setting, const std::vector<Stretch>& beds) {
    std::vector<Route::Leg> legs;
    for (const Stretch& bed : beds) {
        const Area& area = FindArea(setting, bed.style.area);
        // Areas are compared by address, so neighbouring beds join only if they name the same
        // entry of the setting. The 0 is replaced at once below.
        if (legs.empty() || legs.back().area != &area) legs.push_back({bed.StartX(), 0, &area});
        legs.back().toX = bed.EndX();
    }
    return legs;
}

// Finds the first leg that ends beyond `x`, so a border belongs to the leg on its right. The last
// leg is left out of the search and is the answer for everything further on; `legs` must not be
// empty.
const Route::Leg& LegAt(const std::vector<Route::Leg>& legs, float x) {
    return *std::ranges::upper_bound(legs.begin(), legs.end() - 1, x, {}, &Route::Leg::toX);
}

float Highest(const Route& route, float x) {
    constexpr float JumpPerMetre = 0.15f;  // of a gap's length
    // Two steps to either side, so that a peak between two samples is not missed.
    constexpr float Reach = 2 * Contour::Step;
    const Stretch& bed = route.BedAt(x);
    float highest = route.track.HeightRange(x - Reach, x + Reach).y;
    // A gap of 20 m adds 3 m.
    if (bed.isGap) highest += JumpPerMetre * (bed.EndX() - bed.StartX());
    for (const Stretch& aside : route.track.Asides()) {
        for (const Stretch::Point& point : aside.points) {
            if (std::abs(point.at.x - x) < Reach) highest = std::max(highest, point.at.y);
        }
    }
    return highest;
}

}  // namespace

const Area& FindArea(const Setting& setting, const std::string& name) {
    if (name.empty()) return setting.areas.front();
    const auto found = std::ranges::find(setting.areas, name, &Area::name);
    if (found == setting.areas.end()) Fail("the setting has no area \"{}\"", name);
    return *found;
}

Contour::Contour(float fromX, float toX, const std::function<float(float)>& sample) : _fromX(fromX) {
    // Goes on until a sample lies at or past `toX`: from 0 to 20 it takes 0, 8, 16 and 24. With
    // `toX` above `fromX` there are at least two, which operator() needs.
    for (int i = 0; fromX + (i - 1) * Step < toX; ++i) _samples.push_back(sample(fromX + i * Step));
}

Contour& Contour::Filter(const std::function<float(std::span<const float>)>& reduce) {
    // Reads from a copy, since the samples are overwritten on the way. Repeating the end values
    // gives the outermost samples a full window of five too.
    std::vector<float> padded(SmoothingReach, _samples.front());
    padded.insert(padded.end(), _samples.begin(), _samples.end());
    padded.insert(padded.end(), SmoothingReach, _samples.back());
    for (size_t i = 0; i < _samples.size(); ++i)
        _samples[i] = reduce(std::span(padded).subspan(i, 2 * SmoothingReach + 1));
    return *this;
}

static float Mean(std::span<const float> values) {
    return std::accumulate(values.begin(), values.end(), 0.f) / static_cast<float>(values.size());
}

Contour& Contour::SmoothBelow() {
    // Each of the five minima that are averaged had this sample in its own window, so their mean
    // cannot exceed it. That holds only while both passes have the same reach.
    return Filter(std::ranges::min).Filter(Mean);
}

Contour& Contour::SmoothAbove() {
    return Filter(std::ranges::max).Filter(Mean);
}

float Contour::operator()(float x) const {
    const float place = (x - _fromX) / Step;
    // Stops one short of the last sample, because `left + 1` is read as well. From 0, x = 20 is
    // place 2.5, halfway between samples 2 and 3.
    const int left = std::clamp(static_cast<int>(place), 0, static_cast<int>(_samples.size()) - 2);
    return Lerp(_samples[left], _samples[left + 1], place - left);
}

// Members are initialised in the order of their declaration, and the later ones read the earlier:
// `legs` needs `beds`, and the contours call BedAt and StartX. Near edges are smoothed below and
// far edges above, so the corridor never cuts into the lane at a sample.
Route::Route(const Setting& setting, const Track& track)
    : track(track),
      beds(BedsOf(track)),
      ramps(RampsOf(track)),
      legs(LegsOf(setting, beds)),
      nearEdge(Contour(StartX(), EndX(), [this](float x) { return PointOf(BedAt(x), x).near; }).SmoothBelow()),
      farEdge(Contour(StartX(), EndX(), [this](float x) { return PointOf(BedAt(x), x).far; }).SmoothAbove()),
      top(Contour(StartX(), EndX(), [this](float x) { return Highest(*this, x); }).SmoothAbove()) {}

const Stretch& Route::BedAt(float x) const {
    return *std::ranges::upper_bound(beds.begin(), beds.end() - 1, x, {}, &Stretch::EndX);
}

const Area& Route::AreaAt(float x) const {
    return *LegAt(legs, x).area;
}

float Route::Lowest(float fromX, float toX) const {
    float lowest = PointOf(BedAt(fromX), fromX).at.y;
    // The beds lie side by side in one vector, so two addresses bound the range; `fromX` must not
    // exceed `toX`.
    for (const Stretch& bed : std::span(&BedAt(fromX), &BedAt(toX) + 1)) {
        // For a bed that ends before `toX` this is the height at its end.
        lowest = std::min(lowest, PointOf(bed, toX).at.y);
        for (const Stretch::Point& point : bed.points) {
            if (point.at.x >= fromX && point.at.x <= toX) lowest = std::min(lowest, point.at.y);
        }
    }
    return lowest;
}

Stretch::Point PointOf(const Stretch& stretch, float x) {
    // The first and last points are left out of the search, so there is a neighbour on both sides.
    // A stretch needs at least two points.
    const auto right = std::ranges::upper_bound(stretch.points.begin() + 1, stretch.points.end() - 1, x, {},
                                                [](const Stretch::Point& point) { return point.at.x; });
    const Stretch::Point &a = right[-1], &b = *right;
    const float share = InverseLerp(a.at.x, b.at.x, x);
    return {{x, Lerp(a.at.y, b.at.y, share)}, Lerp(a.near, b.near, share), Lerp(a.far, b.far, share)};
}

Route::Blend BlendAt(const std::vector<Route::Leg>& legs, float x, float width) {
    const Route::Leg* leg = &LegAt(legs, x);
    // Steps back when the leg's start is the nearer border, so that `leg->toX` is the border to
    // blend over. With legs meeting at 100 and a width of 20, x = 95 gives a share of 0.16 and x =
    // 105 one of 0.84.
    if (leg != &legs.front() && (x - leg->fromX < leg->toX - x || leg == &legs.back())) --leg;
    // Only reached with a single leg, which has no border.
    if (leg == &legs.back()) return {leg->area, leg->area, 0};
    return {leg->area, leg[1].area, glm::smoothstep(-width / 2, width / 2, x - leg->toX)};
}

}  // namespace content
