// Puts the props in their places: landmarks, then rows, then bands.
#include <algorithm>

#include "content/levels/settings/dressing/Dressing.h"
#include "content/levels/settings/dressing/Lamps.h"
#include "engine/geometry/Noise.h"
#include "engine/render/Scenery.h"
#include "engine/scene/Random.h"

namespace content {
using namespace engine;

namespace {

using Plot = Level::Clearing;

constexpr float ShadowDepth = 16;  ///< metres from the lane within which props cast shadows

/// The ground that is spoken for.
class Plots {
public:
    // Enters the plot in every 16 m cell it touches, so IsFree need only look at the cells under
    // its own plot. One from 10 to 35 goes into cells 0, 1 and 2.
    void Take(const Plot& plot) {
        for (int cell = Cell(plot.min.x); cell <= Cell(plot.max.x); ++cell) _cells[cell].push_back(plot);
    }

    bool IsFree(const Plot& plot) const {
        const auto overlaps = [&](const Plot& other) {
            // Strict comparisons, so plots may touch along an edge.
            return glm::all(glm::lessThan(plot.min, other.max)) && glm::all(glm::lessThan(other.min, plot.max));
        };
        return std::none_of(_cells.lower_bound(Cell(plot.min.x)), _cells.upper_bound(Cell(plot.max.x)),
                            [&](const auto& cell) { return std::ranges::any_of(cell.second, overlaps); });
    }

private:
    // Rounds down rather than towards zero, or cell 0 would be twice as wide as the others.
    static int Cell(float x) { return static_cast<int>(std::floor(x / 16)); }

    std::map<int, std::vector<Plot>> _cells;
};

/// A prop on its way to a place.
struct Placing {
    const Prop* prop;
    Vec3 position{0};
    Quat rotation = NoRotation;
    Vec3 scale{1};
    Color tint;

    Vec3 ToWorld(Vec3 point) const { return position + rotation * (point * scale); }
    Vec3 Size() const { return prop->mesh->bounds.Size() * scale; }
    float Top() const { return position.y + prop->mesh->bounds.max.y * scale.y; }

    /// The middle `share` of what it covers.
    Plot Footprint(float share = 1) const {
        const Bounds& bounds = prop->mesh->bounds;
        const Vec3 center = ToWorld(bounds.Center() * Vec3(1, 0, 1)), half = Size() * (share / 2);
        // Adding the turned half axes gives the upright box round the turned prop: 4 by 2 m at 45
        // degrees has a half width of 1.41 + 0.71 = 2.12 both ways.
        const Vec3 reach = glm::abs(rotation * (AxisX * half.x)) + glm::abs(rotation * (AxisZ * half.z));
        return {{center.x - reach.x, center.z - reach.z}, {center.x + reach.x, center.z + reach.z}};
    }
};

// Each Place works out a Placing, tests it, claims its ground and hands it to Add. Landmarks,
// clearings and asides go into `_cleared`, which keeps out both rows and bands. What rows and
// bands cover goes into `_taken`, which only bands look at. Landmarks are tested against nothing.
class Scatterer {
public:
    Scatterer(const Site& site, const std::vector<Plot>& clearings)
        : _site(site), _route(site.route), _lamps(site.root.Add<Lamps>()) {
        _lamps._visibleRange = site.Horizon();
        for (const Plot& clearing : clearings) _cleared.Take(clearing);
        for (const Stretch& aside : _route.track.Asides()) {
            for (const auto& [at, near, far] : aside.points)
                _cleared.Take({{at.x - 1.5f, near}, {at.x + 1.5f, far + 1}});
        }
    }

    void Place(const Level::Landmark& landmark) {
        Placing placing{&Variant(landmark.name, landmark.variant), landmark.position, Euler(0, landmark.turn, 0),
                        Vec3(landmark.scale)};
        if (landmark.isGrounded) {
            const float x = landmark.position.x;
            // The lowest land under it or the water, whichever is higher; without water the -1e9
            // never wins.
            placing.position.y = std::max(LandUnder(placing).x, _site.land.WaterLevelAt(x).value_or(-1e9f));
            const float roof = _route.AreaAt(x).blocks.HasRoof() ? Blocks::RoofDepth : 0;
            const Stretch& bed = _route.BedAt(x);
            const Stretch::Point lane = PointOf(bed, x);
            const float far = lane.far + (bed.style.support == Support::Block ? roof : 0);
            // On the lane, or on the roof behind it, the lane's height replaces that of the land.
            if (!bed.isGap && placing.position.z >= lane.near && placing.position.z <= far)
                placing.position.y = lane.at.y;
        }
        _cleared.Take(placing.Footprint());
        Add(placing);
    }

    void Place(const Row& row, const Route::Leg& leg) {
        constexpr float BreakLength = 45;  // metres, about, of the stretches with and without it
        // `x` is the middle of a share, and only whole shares are used: every 10 m on a leg from 0
        // to 35 gives 5, 15 and 25.
        for (float x = leg.fromX + row.every / 2; x + row.every / 2 <= leg.toX; x += row.every) {
            // Noise varies slowly along x, so the row breaks off in stretches rather than piece by
            // piece. Depth is the second input, so rows at different depths can break at different
            // places.
            if (row.share < 1 && Noise(x / BreakLength, static_cast<int>(row.depth * 4)) > row.share - 0.5f) continue;
            Placing placing{
                &AnyVariant(row.prop), {x, 0, ZOf(row.on, x, row.depth)}, Euler(0, row.turn, 0), Vec3(row.scale)};
            // Both set the height, which HidesLane needs below. A joined piece is also turned and
            // stretched.
            if (!(row.joined ? Span(placing, row) : Stand(placing, row.on, 0))) continue;
            const bool isOverhead = row.on == On::Ceiling || row.on == On::Wall;
            if (!isOverhead && (!_cleared.IsFree(placing.Footprint()) || HidesLane(placing))) continue;
            // Wires and arms pass over things, so only what is low keeps them away.
            if (!isOverhead) _taken.Take(placing.Footprint(row.joined || placing.Size().y < 5 ? 0.9f : 0.3f));
            Add(placing);
        }
    }

    void Place(const Band& band, const Route::Leg& leg) {
        constexpr float Core = 0.75f;  // of a footprint; crowns of trees and eaves may overlap
        for (float x = leg.fromX; x < leg.toX;) {
            // Braced initialisers run from left to right, so the random draws follow the order
            // written here. Moving or adding one shifts all that come after.
            Placing placing{.prop = &AnyVariant(_random.Pick(band.props)),
                            .rotation = Euler(0, _random.Range(-band.turn, band.turn), 0),
                            .scale = Vec3(_random.Range(band.scale.x, band.scale.y)),
                            .tint = band.tint.Shaded(_random.Range(0.93f, 1.05f))};
            // Measured while the prop is still at the origin, so its edges serve as offsets in the
            // next lines.
            const Plot own = placing.Footprint();
            const float depth = _random.Range(band.depth.x, band.depth.y);
            // Without `every`, props are packed side by side: the left edge goes to `x`, and `x`
            // moves on by the full width.
            const float middle = band.every > 0 ? x : x - own.min.x;
            // Depth is measured to the side that faces the lane. At depth 5, a prop reaching 2 m
            // either way has its middle 7 m out, and on the near side it is mirrored.
            placing.position = {middle, 0, ZOf(band.on, middle, depth) - (depth > 0 ? own.min.y : own.max.y)};
            // Done before any test, so that a rejected prop also moves the loop on. The factor
            // averages 1, which keeps the mean spacing at `every`.
            x += band.every > 0 ? band.every * _random.Range(0.3f, 1.7f) : own.max.x - own.min.x;

            const Plot plot = placing.Footprint(Core);
            // Keeps the core inside the leg, so that a band does not spill into the next area.
            if (plot.min.x < leg.fromX || plot.max.x > leg.toX) continue;
            // Other props may overlap outside the core, but cleared ground is kept free of the
            // whole footprint.
            if (!_taken.IsFree(plot) || !_cleared.IsFree(placing.Footprint())) continue;
            // Stand has to come first, since HidesLane reads the height that it sets.
            if (!Stand(placing, band.on, Core) || HidesLane(placing) || IsInBuilding(placing, band.on)) continue;
            _taken.Take(plot);
            Add(placing);
        }
    }

private:
    const Prop& Variant(const std::string& name, int variant) {
        // The variant wraps round: 7 of 3 becomes 1. Wrapping before the lookup keeps equal
        // variants to one entry. A map does not move its entries, so references handed out earlier
        // stay good as it grows.
        const auto [entry, isNew] = _props.try_emplace({name, variant % PropVariants(name)});
        if (isNew) entry->second = MakeProp(name, _site.setting.palette, entry->first.second);
        return entry->second;
    }

    const Prop& AnyVariant(const std::string& name) { return Variant(name, _random.RangeInt(0, PropVariants(name))); }

    // The sign of `depth` picks the side: below zero counts from the near edge, otherwise from the
    // far one. Lane and roof use the bed's own edge instead of the smoothed one.
    float ZOf(On on, float x, float depth) const {
        const std::optional<Room>& room = _route.AreaAt(x).room;
        if (on == On::Wall && room) return _route.farEdge(x) + room->depth;
        if (on == On::Lane || on == On::Roof)
            return PointOf(_route.BedAt(x), x).far + depth - (on == On::Lane ? 0.15f : 0);
        return depth + (depth < 0 ? _route.nearEdge(x) : _route.farEdge(x));
    }

    bool IsRoof(const Stretch& bed) const {
        return !bed.isGap && bed.style.support == Support::Block && _route.AreaOf(bed).blocks.HasRoof();
    }

    /// Nothing, if there is no such support at that place.
    std::optional<float> HeightOf(On on, float x, float z) const {
        constexpr float Draught = 0.4f;  // metres
        const Stretch& bed = _route.BedAt(x);
        const std::optional<Room>& room = _route.AreaAt(x).room;
        const std::optional<float> water = _site.land.WaterLevelAt(x);
        const auto where = [](bool exists, float y) { return exists ? std::optional(y) : std::nullopt; };
        switch (on) {
            case On::Land: {
                const float y = _site.land.HeightAt(x, z);
                // Over a gap whose foot is the pit's floor, land between the outer ends of the two
                // aprons does not count.
                const bool isInPit = bed.isGap && _site.land.FootAt(bed, x) == bed.floor &&
                                     z < _route.farEdge(x) + Land::ApronBack.back() &&
                                     z > _route.nearEdge(x) + Land::ApronFront.back();
                return where(!isInPit && (!water || y > *water), y);
            }
            // Only water deeper than 0.4 m counts, so nothing floats in the shallows.
            case On::Water: return water && _site.land.HeightAt(x, z) < *water - Draught ? water : std::nullopt;
            case On::Lane:
                // Beds have no ramps left in them, so the track itself has to be asked.
                return where(!bed.isGap && _route.track.StretchAt(x).style.support != Support::Ramp,
                             PointOf(bed, x).at.y);
            case On::Roof:
                return where(IsRoof(bed) && z < PointOf(bed, x).far + Blocks::RoofDepth, PointOf(bed, x).at.y);
            // The same reach of 4 m from which ArchAt measures the dado, so wall props follow it.
            case On::Wall: return where(room.has_value(), _route.Lowest(x - 4, x + 4));
            case On::Ceiling:
                // ArchAt's ceiling height, raised by half the roughness so that props reach into
                // an uneven ceiling.
                return room ? std::optional(_route.top(x) + room->headroom + room->roughness / 2) : std::nullopt;
        }
        return {};
    }

    // The middle comes first, because Stand uses that one alone for small props.
    static std::array<Vec2, 5> Probes(const Plot& plot) {
        return {(plot.min + plot.max) / 2.f, plot.min, plot.max, Vec2(plot.min.x, plot.max.y),
                Vec2(plot.max.x, plot.min.y)};
    }

    /// Its lowest and highest.
    Vec2 LandUnder(const Placing& placing) const {
        Vec2 range(1e9f, -1e9f);
        for (const Vec2 probe : Probes(placing.Footprint(0.75f))) {
            const float y = _site.land.HeightAt(probe.x, probe.y);
            range = {std::min(range.x, y), std::max(range.y, y)};
        }
        return range;
    }

    /// Sets it down on the lowest point under `share` of its footprint. Fails where that would bury too much of it.
    bool Stand(Placing& placing, On on, float share) const {
        constexpr float MostBuried = 0.4f;  // of its height
        constexpr float SmallProp = 1;      // metres across, for which one probe is enough
        const Vec3 size = placing.Size();
        const std::array<Vec2, 5> probes =
            share > 0 ? Probes(placing.Footprint(share))
                      : std::array{Vec2(placing.position.x, placing.position.z), Vec2(), Vec2(), Vec2(), Vec2()};
        float lowest = 1e9f, highest = -1e9f;
        for (const Vec2 probe :
             std::span(probes).first(share > 0 && std::max(size.x, size.z) > SmallProp ? probes.size() : 1)) {
            const std::optional<float> y = HeightOf(on, probe.x, probe.y);
            // A single probe without support is enough to refuse the place.
            if (!y) return false;
            lowest = std::min(lowest, *y);
            highest = std::max(highest, *y);
        }
        placing.position.y = lowest - 0.03f;
        // A prop 5 m high may stand on ground that differs by up to 2 m. The height has been set
        // even when this fails, so callers must drop the placing.
        return highest - lowest <= MostBuried * size.y;
    }

    /// Lays it from one end of its share of the row to the other. Fails over a pit or a step.
    bool Span(Placing& placing, const Row& row) const {
        constexpr float Steepest = 0.6f, MostSag = 0.06f;  // of its length
        // Leaves 2 cm free at each end, so neighbouring pieces do not run into each other.
        const float half = row.every / 2 - 0.02f;
        std::array<Vec3, 3> points;
        for (int i = 0; i < 3; ++i) {
            const float x = placing.position.x + half * (i - 1), z = ZOf(row.on, x, row.depth);
            const std::optional<float> y = HeightOf(row.on, x, z);
            if (!y) return false;
            points[i] = {x, *y, z};
        }
        const Vec3 chord = points[2] - points[0];
        placing.position = (points[0] + points[2]) / 2.f;
        // The row's own turn is applied first, then the tilt along the chord.
        placing.rotation = FromToRotation(AxisX, glm::normalize(chord)) * placing.rotation;
        // A sloping chord is longer than its share: 4 m along and 3 m up is 5 m, so the piece is
        // stretched by 1.25.
        placing.scale.x *= glm::length(chord) / chord.x;
        // The ends may differ by less than 0.6 of the spacing, and the middle may be off the chord
        // by less than 0.06 of it: 6 m and 0.6 m for a spacing of 10.
        return glm::length(Vec2(chord.y, chord.z)) < Steepest * row.every &&
               glm::distance(points[1], placing.position) < MostSag * row.every;
    }

    /// The line of sight to the wheels rises towards every camera, so a little more fits further out.
    bool HidesLane(const Placing& placing) const {
        constexpr float AtEdge = 0.2f, PerMetre = 0.1f, Reach = 8;
        const Plot plot = placing.Footprint();
        // Metres in front of the near edge. Zero or less means the prop is not before the lane and
        // cannot hide it.
        const float out = _route.nearEdge(placing.position.x) - placing.position.z;
        return out > 0 &&
               placing.Top() > _route.Lowest(plot.min.x - Reach, plot.max.x + Reach) + AtEdge + PerMetre * out;
    }

    bool IsInBuilding(const Placing& placing, On on) const {
        const Plot plot = placing.Footprint();
        const float far = _route.farEdge(placing.position.x);
        // The building fills the strip from the far edge back to RoofDepth, and props meant for
        // its roof are let through.
        if (on == On::Roof || plot.max.y < far || plot.min.y > far + Blocks::RoofDepth) return false;
        // Both ends are tested, since a prop may start beside a building and end within it.
        return IsRoof(_route.BedAt(plot.min.x)) || IsRoof(_route.BedAt(plot.max.x));
    }

    /// In a few steps, since the scenery merges only what is seen equally far.
    float VisibleRange(const Placing& placing) const {
        const Vec3 size = placing.Size();
        // Long low things count by the mean of height and width, but never by less than their
        // height: 1 m high and 16 m long gives 4, and so 180 m.
        const float bulk = std::max(size.y, std::sqrt(size.y * std::max(size.x, size.z)));
        return bulk < 1 ? 50 : bulk < 3.4f ? 100 : bulk < 7.5f ? 180 : _site.Horizon();
    }

    void Add(const Placing& placing) {
        // Measured from the far edge, so it is negative for props on the near side, which
        // therefore always count as close.
        const float fromLane = placing.Footprint().min.y - _route.farEdge(placing.position.x);
        // What rises less than 0.8 m above its position casts no shadow.
        const bool stands = placing.Top() > placing.position.y + 0.8f;
        _site.scenery.Add({.mesh = placing.prop->mesh,
                           .position = placing.position,
                           .rotation = placing.rotation,
                           .scale = placing.scale,
                           .tint = placing.tint,
                           .castsShadow = stands && fromLane < ShadowDepth,
                           .visibleRange = VisibleRange(placing)});
        // Each lamp is a copy, so the cached prop keeps its own coordinates for the next placing.
        for (PropLamp lamp : placing.prop->lamps) {
            lamp.at = placing.ToWorld(lamp.at);
            lamp.halo *= placing.scale.y;
            // A distant lamp is still added, but with no range.
            if (fromLane > ShadowDepth) lamp.range = 0;
            _lamps._lamps.push_back(lamp);
        }
    }

    const Site& _site;
    const Route& _route;
    Lamps& _lamps;
    // Shared by all rows and bands, so a change to one shifts the draws of those placed after it.
    RandomGenerator _random;
    std::map<std::pair<std::string, int>, Prop> _props;
    Plots _cleared;  ///< of rows and bands
    Plots _taken;    ///< of bands
};

}  // namespace

void AddProps(const Site& site, const std::vector<Plot>& clearings, const std::vector<Level::Landmark>& landmarks) {
    Scatterer scatterer(site, clearings);
    // Landmarks must have claimed their ground before any row or band is tested against it.
    for (const Level::Landmark& landmark : landmarks) scatterer.Place(landmark);
    for (const Route::Leg& leg : site.route.legs) {
        // Rows go before bands in each leg, since only bands give way to what is taken.
        for (const Row& row : leg.area->rows) scatterer.Place(row, leg);
        for (const Band& band : leg.area->bands) scatterer.Place(band, leg);
    }
}

}  // namespace content
