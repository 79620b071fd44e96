// The land's shape as coloured faces, and its water.
#include <algorithm>
#include <cmath>

#include "content/levels/settings/dressing/Dressing.h"
#include "content/levels/settings/dressing/Quilt.h"
#include "engine/geometry/Noise.h"

namespace content {
using namespace engine;

namespace {

/// Metres below the top at which each layer of a sheer side ends, and how light it is.
struct Layer {
    float bottom;
    float shade;
};
// The last layer ends at 1000 so that a side of ordinary height is painted down to its foot,
// whatever it measures. The first layer sets just the depth of the lip, since its colour comes
// from the terrain and not from `shade`.
constexpr Layer Strata[] = {{0.16f, 1}, {0.5f, 0.74f}, {1.1f, 1.04f}, {1.9f, 0.84f}, {3.2f, 0.98f},
                            {5, 0.74f}, {7.5f, 0.86f}, {12, 0.64f},   {20, 0.76f},   {1000, 0.6f}};
constexpr Layer Courses[] = {{0.22f, 1},   {0.3f, 0.55f}, {1.5f, 0.95f}, {2.8f, 0.84f},
                             {4.1f, 0.9f}, {8, 0.7f},     {1000, 0.6f}};

constexpr float WaterOverlap = 48;  ///< metres by which a sheet runs on under the next area's shore

class LandPainter {
public:
    explicit LandPainter(const Site& site)
        : _site(site), _apron(site.scenery, site.Horizon()), _field(site.scenery, site.Horizon()) {}

    // The last section of one stretch is handed to the next, so the beds have to be visited in
    // order along the track. It is empty for the first stretch, which therefore gets no break in
    // front of it.
    void Paint() {
        std::optional<Land::Section> last;
        for (const Stretch& bed : _site.route.beds) last = PaintApron(bed, last);
        PaintField(_site.land.Front(), true);
        PaintField(_site.land.Back(), false);
        _apron.Flush();
        _field.Flush();
    }

private:
    /// Returns its last section.
    Land::Section PaintApron(const Stretch& bed, const std::optional<Land::Section>& before) {
        const Terrain& terrain = _site.route.AreaOf(bed).terrain;
        Land::Section left = _site.land.SectionAt(bed, bed.StartX());
        if (before) PaintBreak(*before, left, terrain);
        for (const Stretch::Point& point : std::span(bed.points).subspan(1)) {
            const Land::Section right = _site.land.SectionAt(bed, point.at.x);
            // Strip `i` lies between lines `i` and `i + 1` of the section. With five front lines
            // `CutFoot` is 4, so strips 0 to 3 are the land in front, 4 the cut side, 5 the strip
            // under the lane and 6 to 11 the land behind.
            for (size_t i = 0; i + 1 < left.size(); ++i) {
                const Quilt::Corners corners{left[i], left[i + 1], right[i + 1], right[i]};
                const bool isUnderLane = i == Land::CutFoot + 1;
                if (i == Land::CutFoot) {
                    PaintWall(corners, terrain);
                } else if (!isUnderLane || bed.isGap || bed.style.support == Support::Deck) {
                    PaintGround(_apron, corners, terrain, bed.isGap ? PitDepth(bed, corners) : 0,
                                IsPaved(terrain, i) && !bed.isGap);
                }
            }
            left = right;
        }
        return left;
    }

    // A strip counts as paved when its outer line is within the paved depth. With `paved` at 4,
    // strips 2 and 3 in front (out to 4 m) and 6 and 7 behind (out to 3 m) qualify, while strip 8
    // reaches 5.5 m and does not.
    static bool IsPaved(const Terrain& terrain, size_t strip) {
        if (strip < Land::CutFoot) return -Land::ApronFront[Land::CutFoot - strip] <= terrain.paved;
        return terrain.paved > 0 && Land::ApronBack[strip - Land::CutFoot - 1] <= terrain.paved;
    }

    /// 0 where it is level with the land round it, 1 far down.
    float PitDepth(const Stretch& gap, const Quilt::Corners& corners) const {
        const Terrain& terrain = _site.route.AreaOf(gap).terrain;
        if (_site.land.FootAt(gap, corners[0].x) < gap.floor) return 0;
        const float rim = _site.route.Lowest(gap.StartX(), gap.EndX()) - std::max(terrain.front, terrain.back);
        // The depth is taken at the middle of the face and grows over 6 m: with the rim at 10, a
        // middle at 10 gives 0, at 7 gives 0.5 and at 4 gives 1.
        return InverseLerp(rim, rim - 6, (corners[0].y + corners[2].y) / 2);
    }

    /// Where one stretch meets the next at another height or width.
    void PaintBreak(const Land::Section& left, const Land::Section& right, const Terrain& terrain) {
        for (size_t i = 0; i + 1 < left.size(); ++i) {
            // As listed, the corners suit a step up, with the earlier section at the bottom. For a
            // drop, turning the list by two places puts the later section at the bottom but keeps
            // the cyclic order, so the wall turns to the other side simply because the heights are
            // the other way round.
            Quilt::Corners wall{left[i + 1], right[i + 1], right[i], left[i]};
            const bool dropsAway = left[i].y + left[i + 1].y > right[i].y + right[i + 1].y;
            // Not the ranges form, which clang 14 cannot compile with this standard library.
            if (dropsAway) std::rotate(wall.begin(), wall.begin() + 2, wall.end());
            PaintWall(wall, terrain);
        }
    }

    /// The corners start at the bottom left.
    void PaintWall(const Quilt::Corners& wall, const Terrain& terrain) {
        // Finds the point `metres` of height below the top of an edge, or the bottom itself if the
        // edge is no taller: from 5 down to 3, 0.5 m is a quarter of the way. The test also keeps
        // the division from a zero height. On unbuilt land the depth varies by up to a quarter,
        // seeded by the edge's own top, so that two walls sharing an edge break at the same
        // heights.
        const auto down = [&](Vec3 top, Vec3 bottom, float metres) {
            if (!terrain.isBuilt) metres *= 0.75f + 0.5f * Speckle(top.x + top.z, metres);
            return top.y - bottom.y > metres ? Lerp(top, bottom, metres / (top.y - bottom.y)) : bottom;
        };
        const float tone = 0.96f + 0.08f * Speckle(wall[0].x, wall[0].z);
        const Color lip = terrain.isBuilt ? terrain.paving.Shaded(1.1f) : terrain.ground.Shaded(0.9f);
        const std::span<const Layer> layers = terrain.isBuilt ? std::span<const Layer>(Courses) : Strata;
        Vec3 left = wall[1], right = wall[2];
        for (const Layer& layer : layers) {
            const Vec3 lowLeft = down(wall[1], wall[0], layer.bottom), lowRight = down(wall[2], wall[3], layer.bottom);
            const Color color = &layer == &layers.front() ? lip : terrain.rock.Shaded(layer.shade * tone);
            _apron.Face({lowLeft, left, right, lowRight}, {color, Quilt::Grainy});
            // Exact comparison works because `down` returns the bottom corner unchanged once a
            // layer reaches it. Both edges must have arrived. Until then the shorter one stays at
            // its bottom and the faces narrow to triangles there.
            if (lowLeft == wall[0] && lowRight == wall[3]) break;
            left = lowLeft;
            right = lowRight;
        }
    }

    template <class Line>
    void PaintField(const std::vector<Line>& field, bool runsToCamera) {
        constexpr float BorderFray = 30;  // metres within which the colours of two areas mix
        for (size_t column = 0; column + 1 < field.size(); ++column) {
            const Line &left = field[column], &right = field[column + 1];
            for (size_t i = 0; i + 1 < left.size(); ++i) {
                // The lines run outwards from the lane, towards the camera in front and away from
                // it behind. Swapping the indices gives both fields the same corner order, on
                // which the facing and the slope in PaintGround depend.
                const size_t near = runsToCamera ? i + 1 : i, far = runsToCamera ? i : i + 1;
                // The area is looked up as much as 15 m to either side of the face's real place,
                // which makes the border ragged and not a straight line across the field.
                const float x = left[i].x + BorderFray * (Speckle(left[i].x, left[i].z) - 0.5f);
                PaintGround(_field, {left[near], left[far], right[far], right[near]}, _site.route.AreaAt(x).terrain);
            }
        }
    }

    void PaintGround(Quilt& quilt, const Quilt::Corners& corners, const Terrain& terrain, float pitDepth = 0,
                     bool isPaved = false) {
        const std::optional<float> water = _site.land.WaterLevelAt(corners[0].x);
        // A face wholly under water is dropped, but one with a single corner at or above the level
        // stays, so that the shore meets the sheet without a hole.
        if (water && std::ranges::all_of(corners, [&](Vec3 corner) { return corner.y < *water; })) return;

        const float shade = Lerp(1.f, 0.55f, pitDepth) * (0.975f + 0.05f * Speckle(corners[0].x, corners[0].z));
        if (isPaved) return quilt.Face(corners, {terrain.paving.Shaded(shade * shade), Quilt::Grainy});

        // The crossed diagonals give the face's normal, which points up for corners in the order
        // near left, far left, far right, near right. Reversed corners would read as upside down
        // and turn to rock. Rock starts to show at a slope of about 26 degrees (0.9) and is
        // complete at about 44 (0.72).
        const float upright = Normalized(glm::cross(corners[2] - corners[0], corners[3] - corners[1]), AxisY).y;
        const float bare = glm::smoothstep(0.9f, 0.72f, upright) + 3 * pitDepth;
        std::array<Color, 4> colors;
        std::ranges::transform(corners, colors.begin(), [&](Vec3 corner) {
            // The noise depends on the corner's place alone, so faces that share a corner agree on
            // the mix of ground and patches there.
            const float patch = glm::smoothstep(-0.15f, 0.35f, Noise({corner.x / 17, 3, corner.z / 11}));
            return Lerp(Lerp(terrain.ground, terrain.patches, patch), terrain.rock, bare).Shaded(shade);
        });
        quilt.Face(corners, colors, Quilt::Grainy);
    }

    const Site& _site;
    Quilt _apron;
    Quilt _field;
};

// Needs a leg whose area has water, which AddLand checks, as both optionals are read without a
// test here.
void AddWater(const Site& site, const Route::Leg& leg) {
    const Water& water = *leg.area->terrain.water;
    const float y = *site.land.WaterLevelAt(leg.fromX);
    // Looks 1 m past the end of the leg. A neighbour with water brings its own sheet, so this one
    // stops at the border, and two sheets do not lie over each other.
    const auto overlap = [&](float x) { return site.land.WaterLevelAt(x) ? 0 : WaterOverlap; };
    const float fromX = leg.fromX - overlap(leg.fromX - 1), toX = leg.toX + overlap(leg.toX + 1);
    constexpr std::array Lines{-400.f, -100.f, -25.f, 0.f, 25.f, 100.f, 400.f};
    constexpr float Tile = 32;

    Quilt quilt(site.scenery, site.Horizon(), false, water.glow);
    // Rounds up, and the last tile is cut off at `toX`: 100 m makes four tiles, the last of them 4
    // m long.
    const int tiles = static_cast<int>(std::ceil((toX - fromX) / Tile));
    for (int tile = 0; tile < tiles; ++tile) {
        const float left = fromX + static_cast<float>(tile) * Tile;
        const float right = std::min(left + Tile, toX);
        for (size_t i = 0; i + 1 < Lines.size(); ++i) {
            const float near = Lines[i], far = Lines[i + 1];
            quilt.Face({{{left, y, near}, {left, y, far}, {right, y, far}, {right, y, near}}},
                       {water.color, Quilt::Liquid});
        }
    }
    quilt.Flush();
}

}  // namespace

void AddLand(const Site& site) {
    LandPainter(site).Paint();
    for (const Route::Leg& leg : site.route.legs) {
        if (leg.area->terrain.water) AddWater(site, leg);
    }
}

}  // namespace content
