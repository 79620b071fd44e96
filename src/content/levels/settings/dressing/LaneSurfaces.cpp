// The top of the lane, for each ground.
#include <algorithm>

#include "content/levels/settings/dressing/Dressing.h"
#include "content/levels/settings/dressing/Quilt.h"

namespace content {
using namespace engine;

namespace {

constexpr float MarkRange = 100;    ///< metres from which marks are seen
constexpr float MarkLift = 0.012f;  ///< metres above the surface
constexpr Color RoadPaint = Rgb(0xeeeae0);
constexpr Color HazardYellow = Rgb(0xe0b63a);
constexpr Color HazardBlack = Rgb(0x2e2e32);

/// Paints one stretch. A place on it is (metres along it, metres from its near edge or, if negative, its far one).
class Ribbon {
public:
    /// One line of a cross-section.
    struct Line {
        float across;  ///< 0 is the near edge, 1 the far one
        Color color;
    };

    Ribbon(const Stretch& stretch, const Area& area, const Palette& palette, Quilt& surface, Quilt& marks)
        : terrain(area.terrain), palette(palette), _stretch(stretch), _surface(surface), _marks(marks), _lengths{0} {
        // Leaves one entry per point, the distance travelled along the surface and not along x, so
        // marks keep their true length on a slope. Mark and At rely on the entries matching the
        // points one to one.
        for (size_t i = 1; i < stretch.points.size(); ++i) {
            _lengths.push_back(_lengths.back() + glm::distance(stretch.points[i - 1].at, stretch.points[i].at));
        }
    }

    const Terrain& terrain;
    const Palette& palette;

    float Length() const { return _lengths.back(); }
    // Measured at the first point, so what is spaced by it, such as lane lines and stripes, fits a
    // stretch of constant width.
    float Width() const { return _stretch.points.front().far - _stretch.points.front().near; }
    /// In 0..1, and another for every `channel`.
    float Chance(float along, int channel = 0) const {
        // Seeded by the place on the track, so the same spot gives the same value at every call,
        // and stretches do not repeat each other's pattern.
        return Speckle(_stretch.StartX() + along, static_cast<float>(channel));
    }

    /// Colours run into each other from line to line, and vary along the way by the share `unevenness`.
    void Cover(std::initializer_list<Line> section, Quilt::Finish finish, float unevenness = 0) {
        for (size_t i = 0; i + 1 < _stretch.points.size(); ++i) {
            const Stretch::Point &left = _stretch.points[i], &right = _stretch.points[i + 1];
            const auto place = [](const Stretch::Point& point, const Line& line) {
                return Vec3(point.at, Lerp(point.near, point.far, line.across));
            };
            const auto color = [=](const Stretch::Point& point, const Line& line) {
                // The variation hangs on the point and the line, not on the face, so neighbouring
                // faces agree at their shared corners. An unevenness of 0.05 gives shades between
                // 0.95 and 1.05.
                return line.color.Shaded(1 + unevenness * (2 * Speckle(point.at.x, 9 * line.across) - 1));
            };
            for (const Line* near = section.begin(); near + 1 != section.end(); ++near) {
                const Line* far = near + 1;
                _surface.Face({place(left, *near), place(left, *far), place(right, *far), place(right, *near)},
                              {color(left, *near), color(left, *far), color(right, *far), color(right, *near)}, finish);
            }
        }
    }

    /// A patch that follows the surface from `along.x` to `along.y`. `across` is where it starts, and `drift` what its
    /// two sides have moved by at its end.
    void Mark(Vec2 along, Vec2 across, Surface surface, Vec2 drift = Vec2(0), int layer = 1) {
        const auto sides = [&](float at) { return across + drift * InverseLerp(along.x, along.y, at); };
        const float end = std::min(along.y, Length());
        // Cuts the mark wherever the stretch has a point, so that it bends with the surface and
        // does not cut through it. With points at 0, 5 and 12 m, a mark from 4 to 7 becomes 4 to 5
        // and 5 to 7. Parts beyond the ends of the stretch are dropped, while `drift` still goes
        // by the uncut length.
        for (float from = std::max(along.x, 0.f); from < end;) {
            // Finds the last point at or before `from`. Because `from` is below the total length
            // there is a further point after it, so `i + 1` is valid and each round moves ahead.
            const size_t i = std::ranges::upper_bound(_lengths, from) - _lengths.begin() - 1;
            const float to = std::min(end, _lengths[i + 1]);
            const Vec2 a = sides(from), b = sides(to);
            _marks.Face(
                {At(i, from, a.x, layer), At(i, from, a.y, layer), At(i, to, b.y, layer), At(i, to, b.x, layer)},
                surface);
            from = to;
        }
    }

    /// Calls `paint` with the start of each of a whole number of steps, each about `step` long, and their true length.
    template <class Paint>
    void Every(float step, Paint paint) {
        // An 11 m stretch with step 4 gets three steps of 3.67 m. A stretch shorter than half a
        // step still gets one.
        const int count = std::max(1, static_cast<int>(std::lround(Length() / step)));
        for (int i = 0; i < count; ++i) paint(Length() * i / count, Length() / count);
    }

    /// The same mark along both edges.
    void Edges(Vec2 along, Vec2 fromEdge, Surface surface, int layer = 1) {
        Mark(along, fromEdge, surface, Vec2(0), layer);
        // Mirrors the range for the far edge, swapping the ends so that they keep their order and
        // the mark its facing: 0 to 0.2 becomes -0.2 to -0.001. The last millimetre is needed
        // because At would take 0 as the near edge.
        Mark(along, {-fromEdge.y, -fromEdge.x - 1e-3f}, surface, Vec2(0), layer);
    }

private:
    Vec3 At(size_t i, float along, float across, int layer) const {
        const Stretch::Point &a = _stretch.points[i], &b = _stretch.points[i + 1];
        const float share = InverseLerp(_lengths[i], _lengths[i + 1], along);
        const Vec2 normal = Lerp(_stretch.NormalAt(i), _stretch.NormalAt(i + 1), share);
        const float edge = across < 0 ? Lerp(a.far, b.far, share) : Lerp(a.near, b.near, share);
        // Marks that overlap need different layers, each 12 mm above the one below, or they would
        // flicker against each other.
        return {Lerp(a.at, b.at, share) + normal * (MarkLift * layer), edge + across};
    }

    const Stretch& _stretch;
    Quilt& _surface;
    Quilt& _marks;
    std::vector<float> _lengths;  ///< up to each point
};

/// Thin wedges along the lane: ruts, skids, ripples.
void Streaks(Ribbon& lane, float every, float width, Surface surface) {
    lane.Every(every, [&](float at, float) {
        const float across = Lerp(0.7f, lane.Width() - 0.9f, lane.Chance(at, 1));
        const float length = Lerp(0.7f, 2.2f, lane.Chance(at, 2)), half = width * Lerp(0.3f, 0.7f, lane.Chance(at, 3));
        // Two wedges meet at `at`: the first opens from a point to the full width, the second
        // closes again. Each is 0.7 to 2.2 m long.
        lane.Mark({at - length, at}, Vec2(across), surface, {-half, half});
        lane.Mark({at, at + length}, {across - half, across + half}, surface, {half, -half});
    });
}

/// A worn track between ragged verges.
void Trail(Ribbon& lane, Color color, Color verge) {
    const Color rut = color.Shaded(0.85f), crown = color.Shaded(1.08f);
    lane.Cover({{0, color}, {0.2f, crown}, {0.38f, rut}, {0.52f, crown}, {0.68f, rut}, {1, crown}}, Quilt::Grainy,
               0.045f);
    Streaks(lane, 1.7f, 0.13f, {color.Shaded(0.8f), Quilt::Grainy});
    // The turf reaches 0.12 to 0.62 m in. Channels 4 and 5 keep the two sides independent of each
    // other and of the streaks, which use 1 to 3.
    const auto reach = [&](float at, int side) { return 0.12f + 0.5f * lane.Chance(at, side); };
    lane.Every(1.5f, [&](float at, float step) {
        const Vec2 along{at, at + step};
        const Surface turf{verge, Quilt::Grainy};
        // The drift takes the inner side of the turf from its reach at the start of the step to
        // that at the end, while the outer side stays on the lane's edge. The far side does the
        // same with negative places.
        lane.Mark(along, {0, reach(at, 4)}, turf, {0, reach(along.y, 4) - reach(at, 4)});
        lane.Mark(along, {-reach(at, 5), -1e-3f}, turf, {reach(at, 5) - reach(along.y, 5), 0});
    });
}

void Soil(Ribbon& lane) {
    Trail(lane, lane.terrain.trail, lane.terrain.ground);
}

void Mud(Ribbon& lane) {
    Trail(lane, Rgb(0x634830), lane.terrain.ground.Shaded(0.8f));
    Streaks(lane, 3.5f, 0.8f, {Rgb(0x4a3c30), Quilt::Glossy});
}

/// Sand packed by wheels: a shade darker than the setting's own, so that the lane reads against the dunes around it.
void Sand(Ribbon& lane) {
    const Color sand = lane.terrain.ground;
    Trail(lane, sand.Shaded(0.84f), sand.Shaded(1.03f));
}

void Snow(Ribbon& lane) {
    Trail(lane, Rgb(0xc6d3e4), Rgb(0xf2f6fc));
}

void Asphalt(Ribbon& lane) {
    constexpr Color Tar = Rgb(0x5c5e66);
    lane.Cover({{0, Tar}, {0.5f, Tar.Shaded(0.88f)}, {1, Tar}}, Quilt::Grainy, 0.04f);
    Streaks(lane, 9, 0.12f, Tar.Shaded(0.72f));
    lane.Edges({0, lane.Length()}, {0.36f, 0.48f}, RoadPaint);
    lane.Edges({0, lane.Length()}, {0, 0.2f}, lane.palette.concrete.Shaded(1.1f));
    constexpr float LaneWidth = 3.4f;
    // A lane 10 m wide rounds to three lanes, with broken lines at 3.33 and 6.67 m. Two is the
    // least, so even a narrow road has a line down the middle.
    const int lanes = std::max(2, static_cast<int>(std::lround(lane.Width() / LaneWidth)));
    for (int i = 1; i < lanes; ++i) {
        const float across = lane.Width() * i / lanes;
        lane.Every(6, [&](float at, float) {
            lane.Mark({at, at + 2.4f}, {across - 0.07f, across + 0.07f}, RoadPaint, Vec2(0), 2);
        });
    }
}

void Concrete(Ribbon& lane) {
    const Color slab = lane.palette.concrete;
    lane.Cover({{0, slab}, {0.5f, slab.Shaded(0.9f)}, {1, slab}}, Quilt::Grainy, 0.05f);
    Streaks(lane, 7, 0.12f, slab.Shaded(0.76f));
    lane.Every(4, [&](float at, float step) {
        // From 0 to just under 0 means the full width, from the near edge to the far one.
        lane.Mark({at, at + 0.07f}, {0, -1e-3f}, slab.Shaded(0.6f));
        lane.Edges({at + 0.3f, at + step - 0.3f}, {0.18f, 0.34f}, HazardYellow);
    });
}

void Metal(Ribbon& lane) {
    constexpr Color Steel = Rgb(0x7c8790);
    lane.Cover({{0, Steel}, {0.5f, Steel.Shaded(1.12f)}, {1, Steel}}, Quilt::Grainy, 0.05f);
    lane.Edges({0, lane.Length()}, {0, 0.26f}, HazardYellow);
    lane.Every(1.5f, [&](float at, float step) {
        lane.Mark({at, at + 0.07f}, {0.26f, -0.26f}, Steel.Shaded(0.6f));
        // Black covers half of each step on layer 2, above the yellow band on layer 1, which shows
        // through in the other half.
        lane.Edges({at, at + step / 2}, {0, 0.26f}, HazardBlack, 2);
    });
}

void Wood(Ribbon& lane) {
    constexpr Color Plank = Rgb(0xb58c58);
    // This dark base is what shows between the planks, which cover nine tenths of each step.
    lane.Cover({{0, Plank.Shaded(0.62f)}, {1, Plank.Shaded(0.62f)}}, Quilt::Matt);
    lane.Every(0.5f, [&](float at, float step) {
        lane.Mark({at, at + 0.9f * step}, {0, -1e-3f}, {Plank.Shaded(0.85f + 0.25f * lane.Chance(at)), Quilt::Grainy});
    });
}

void Ice(Ribbon& lane) {
    constexpr Color Deep = Rgb(0x6fb4dc), Frost = Rgb(0xe4f2fc);
    lane.Cover({{0, Frost}, {0.14f, Deep}, {0.5f, Deep.Shaded(1.15f)}, {0.86f, Deep}, {1, Frost}}, Quilt::Glossy,
               0.06f);
    Streaks(lane, 1.6f, 0.09f, Frost);
}

void Stream(Ribbon& lane) {
    const Color water = lane.terrain.water.value_or(Water()).color;
    const Color shallow = Lerp(water, White, 0.22f);
    lane.Cover({{0, water}, {0.2f, shallow}, {0.8f, shallow}, {1, water}}, Quilt::Liquid);
    Streaks(lane, 2.4f, 0.12f, Rgb(0xe8f8fc));
}

void Lava(Ribbon& lane) {
    constexpr Color Crust = Rgb(0x3a2c2a);
    const Surface melt = Surface(Rgb(0xff7a1e)).Glowing();
    lane.Cover({{0, Rgb(0x8a3418)}, {0.2f, Crust}, {0.8f, Crust}, {1, Rgb(0x8a3418)}}, Quilt::Grainy, 0.15f);
    Streaks(lane, 0.9f, 0.22f, melt);
    lane.Edges({0, lane.Length()}, {0, 0.12f}, melt);
}

/// In the order of Ground.
constexpr std::array Painters{Metal, Soil, Mud, Sand, Asphalt, Concrete, Snow, Ice, Stream, Lava, Wood};

/// Warns that the lane ends here.
void Lip(Ribbon& lane, float from) {
    constexpr float Depth = 0.6f, Stripe = 0.55f;
    // Layers 3 and 4 lie above what the painters lay down, as they go no higher than 2.
    lane.Mark({from, from + Depth}, {0, -1e-3f}, RoadPaint, Vec2(0), 3);
    // Draws whole stripes with gaps of the same width: on a lane of 4 m they start at 0, 1.1, 2.2
    // and 3.3.
    for (float across = 0; across + Stripe <= lane.Width(); across += 2 * Stripe) {
        lane.Mark({from, from + Depth}, {across, across + Stripe}, Rgb(0xe8602c), Vec2(0), 4);
    }
}

bool EndsInDrop(const Track& track, const Stretch& stretch) {
    // Looks 1 cm past the end, where the next piece of track is found. A step down of up to 1 m
    // does not count as a drop.
    const float beyond = stretch.EndX() + 0.01f;
    return track.StretchAt(beyond).isGap || track.PointAt(beyond).y < stretch.points.back().at.y - 1;
}

}  // namespace

void AddLaneSurfaces(const Site& site) {
    Quilt surface(site.scenery, site.Horizon());
    Quilt marks(site.scenery, MarkRange);
    const Route& route = site.route;
    for (const std::vector<Stretch>* stretches : {&route.beds, &route.ramps, &route.track.Asides()}) {
        for (const Stretch& stretch : *stretches) {
            if (stretch.isGap) continue;
            Ribbon lane(stretch, route.AreaOf(stretch), site.setting.palette, surface, marks);
            // The ground's value is the index, so a new ground needs its painter at the same
            // position in the table.
            Painters[static_cast<size_t>(stretch.style.ground)](lane);
            // Told apart by address, which relies on Asides() returning a reference to the same
            // vector each time.
            const bool isMainLine = stretches != &route.track.Asides();
            if (isMainLine && stretch.style.ground != Ground::water && EndsInDrop(route.track, stretch))
                Lip(lane, lane.Length() - 0.6f);
        }
    }
    surface.Flush();
    marks.Flush();
}

}  // namespace content
