/*
 * Works out the shape of the land round a lane. Each leg's datum, lowered by the terrain's drop,
 * gives a floor in front and one behind; relief adds bumps and hills to these, and the results are
 * stored as two fields of lines across the route. A section then joins the lane's bed to the inner
 * edges of both fields. Heights are read from the section near the lane and from the fields beyond
 * it, while water is measured from the same datum as the floors.
 */
#include "content/levels/settings/dressing/Land.h"

#include <algorithm>

#include "engine/geometry/Noise.h"

namespace content {
using namespace engine;

namespace {

constexpr float BorderWidth = 48;  ///< metres over which one area's hills become the next one's
constexpr float BumpSize = 7;      ///< metres
constexpr float Batter = 0.4f;     ///< metres that a cut through earth leans out for each of its height

bool KeepsLevel(const Route::Leg& leg) {
    return leg.area->terrain.isLevel || leg.area->terrain.water;
}

/// Level legs that touch share a datum, so that their water is one.
std::vector<float> DatumsOf(const Route& route) {
    // Holds one entry for each leg, in the same order, as DatumAt finds them by the leg's index.
    std::vector<float> datums;
    for (auto first = route.legs.begin(); first != route.legs.end();) {
        // The end of a run of level legs. A leg that climbs forms a run of one, which also keeps
        // the loop moving: climbing, level, level gives runs of 1 and 2.
        const auto end = std::max(std::find_if_not(first, route.legs.end(), KeepsLevel), first + 1);
        datums.insert(datums.end(), end - first, route.Lowest(first->fromX, end[-1].toX));
        first = end;
    }
    return datums;
}

float ReliefOf(const Terrain& terrain, float x, float depth) {
    constexpr float FrontHillsFrom = 40;  // metres; nearer, they could come between a camera and the bike
    const float out = std::abs(depth);
    float relief = 0;
    if (terrain.bumps > 0 && out > terrain.paved) {
        // Bumps fade in over 4 m from the edge of the pavement, so there is no step beside it.
        const float fade = glm::smoothstep(0.f, 4.f, out - terrain.paved);
        relief += terrain.bumps * fade * Noise({x / BumpSize, 0, depth / BumpSize});
    }
    const float from = depth > 0 ? terrain.hillsFrom : std::max(terrain.hillsFrom, FrontHillsFrom);
    if (terrain.hills > 0 && out > from) {
        const float swell = Clamp01(0.55f + 0.8f * FractalNoise(Vec3(x, 0, depth) / terrain.hillSize, 2));
        relief += terrain.hills * swell * glm::smoothstep(0.f, terrain.hillsOver, out - from);
    }
    return relief;
}

/// The height of a line of points at `z`; they may run either way.
template <class Points>
float HeightAlong(const Points& points, float z) {
    // The sign lets one comparison serve lines that run towards the camera, where z falls, as well
    // as away from it.
    const float way = points.back().z > points.front().z ? 1 : -1;
    // Stops at the last segment at the latest, so a z past the end is worked out from that one.
    size_t next = 1;
    while (next + 1 < points.size() && (z - points[next].z) * way > 0) ++next;
    return Lerp(points[next - 1].y, points[next].y, InverseLerp(points[next - 1].z, points[next].z, z));
}

/// The line across a field between two of its own.
template <class Line>
Line LineAt(const std::vector<Line>& field, float x) {
    const float place = (x - field.front().front().x) / Contour::Step;
    const int left = std::clamp(static_cast<int>(place), 0, static_cast<int>(field.size()) - 2);
    Line line;
    for (size_t i = 0; i < line.size(); ++i) line[i] = Lerp(field[left][i], field[left + 1][i], place - left);
    return line;
}

}  // namespace

// The floors read the datums and the fields read the floors, so `_route` and `_datums` must be
// declared before the floors in the class.
Land::Land(const Route& route)
    : _route(route), _datums(DatumsOf(route)), _frontFloor(Floor(&Terrain::front)), _backFloor(Floor(&Terrain::back)) {
    // Tests the column before, so that one more line is laid at or past the end: a route from 0 to
    // 10 in steps of 4 would get lines at 0, 4, 8 and 12.
    for (int column = 0; route.StartX() + (column - 1) * Contour::Step < route.EndX(); ++column) {
        const float x = route.StartX() + column * Contour::Step;
        std::ranges::transform(FieldFront, _front.emplace_back().begin(), [&](float depth) {
            return Vec3(x, _frontFloor(x) + Relief(x, depth), route.nearEdge(x) + depth);
        });
        std::ranges::transform(FieldBack, _back.emplace_back().begin(), [&](float depth) {
            return Vec3(x, _backFloor(x) + Relief(x, depth), route.farEdge(x) + depth);
        });
    }
}

float Land::DatumAt(float x) const {
    // The last leg is left out of the search, so an x beyond the route falls to it. An x on a
    // border belongs to the leg that begins there.
    const auto leg = std::ranges::upper_bound(_route.legs.begin(), _route.legs.end() - 1, x, {}, &Route::Leg::toX);
    return KeepsLevel(*leg) ? _datums[leg - _route.legs.begin()]
                            : _route.Lowest(x - Contour::Step / 2, x + Contour::Step / 2);
}

// `drop` picks the terrain's front or back, so one function makes both floors: a datum of 10 with
// a front of 1.3 gives 8.7 before smoothing.
Contour Land::Floor(float Terrain::*drop) const {
    const auto floor = [&](float x) { return DatumAt(x) - _route.AreaAt(x).terrain.*drop; };
    return Contour(_route.StartX(), _route.EndX(), floor).SmoothBelow();
}

float Land::Relief(float x, float depth) const {
    const auto [from, to, share] = BlendAt(_route.legs, x, BorderWidth);
    // A side without weight is skipped, which spares its noise away from the borders.
    return (share < 1 ? (1 - share) * ReliefOf(from->terrain, x, depth) : 0) +
           (share > 0 ? share * ReliefOf(to->terrain, x, depth) : 0);
}

// The height at which the land meets the lane's support. With the lane at 10 and the back floor at
// 9, a bank gives 10, a deck 7.4 and a block 9.
float Land::FootAt(const Stretch& bed, float x) const {
    constexpr float UnderDeck = 2.6f;  // metres at least
    constexpr float UnderBlock = 0.6f;
    const float lane = PointOf(bed, x).at.y;
    if (bed.isGap) return std::min(bed.floor, _backFloor(x));
    if (bed.style.support == Support::Bank) return lane;
    return std::min(lane - (bed.style.support == Support::Deck ? UnderDeck : UnderBlock), _backFloor(x));
}

Land::Section Land::SectionAt(const Stretch& bed, float x) const {
    const Terrain& terrain = _route.AreaOf(bed).terrain;
    const Stretch::Point lane = PointOf(bed, x);
    const float foot = FootAt(bed, x);
    // Only the first part of the drop is sheer: 3 m down to the front floor with a cut of 0.9
    // leaves 2.1 m to the slope. A floor above the foot gives no cut.
    const float cut = glm::clamp(foot - _frontFloor(x), 0.f, terrain.cut);
    // Earth leans out by 0.36 m for a cut of 0.9 and by 1.2 m at most; masonry stands upright.
    const float lean = terrain.isBuilt ? 0 : Batter * std::min(cut, 3.f);

    // From the lane's edge, which may jump, to the field's, which does not.
    const auto slope = [&](Vec3 edge, Vec3 seam, float floor, float depth, float seamDepth, float shelf) {
        const float share = depth / seamDepth;
        // Returns the field's own point exactly, so that section and field meet without a crack.
        if (share == 1) return seam;
        // The ground holds the edge's height across the shelf and then descends. The limit of 0.9
        // keeps the two ends of the smoothstep apart.
        const float descent = glm::smoothstep(std::min(shelf / std::abs(seamDepth), 0.9f), 1.f, share);
        return Vec3(x, Lerp(edge.y, floor, descent) + Relief(x, depth), Lerp(edge.z, seam.z, share));
    };
    const bool isBank = !bed.isGap && bed.style.support == Support::Bank;
    const float verge = isBank ? std::max(terrain.paved, ApronBack[1]) : ApronBack[2];
    const Vec3 cutFoot{x, foot - cut, lane.near - lean}, farEdge{x, foot, lane.far};
    const Vec3 frontSeam = LineAt(_front, x).front(), backSeam = LineAt(_back, x).front();

    Section section;
    for (size_t i = 0; i < ApronFront.size(); ++i) {
        // Filled outwards from the cut towards the camera, so the finished section runs from front
        // to back.
        section[CutFoot - i] = slope(cutFoot, frontSeam, _frontFloor(x), ApronFront[i], ApronFront.back(), 0);
    }
    section[CutFoot + 1] = {x, foot, lane.near};
    for (size_t i = 0; i < ApronBack.size(); ++i) {
        section[CutFoot + 2 + i] = slope(farEdge, backSeam, _backFloor(x), ApronBack[i], ApronBack.back(), verge);
    }
    return section;
}

// Under a deck this is the land below it, not the lane.
float Land::HeightAt(float x, float z) const {
    if (z > _route.farEdge(x) + FieldBack.front()) return HeightAlong(LineAt(_back, x), z);
    if (z < _route.nearEdge(x) + FieldFront.front()) return HeightAlong(LineAt(_front, x), z);
    return HeightAlong(SectionAt(_route.BedAt(x), x), z);
}

std::optional<float> Land::WaterLevelAt(float x) const {
    const std::optional<Water>& water = _route.AreaAt(x).terrain.water;
    // A datum of 5 with `below` at 3 puts the water at 2, whether or not the land there is lower.
    return water ? std::optional(DatumAt(x) - water->below) : std::nullopt;
}

}  // namespace content
