// What carries the lane where it is not one with the land: blocks, decks and ramps.
#include <algorithm>

#include "content/levels/settings/dressing/Dressing.h"
#include "content/levels/settings/dressing/Quilt.h"
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;

namespace {

constexpr float DetailRange = 150;  ///< metres from which windows, ribs and braces are seen
constexpr float FineRange = 60;     ///< and from which beam ends, lintels and shutters are
constexpr float Footing = 1.5f;     ///< metres by which walls and legs reach into the land

/// An upright face, as seen from outside.
struct Wall {
    Vec3 left;  ///< on the ground plan; y is 0
    Vec3 right;
    // Takes metres from the left end, not a place on the track. The functions made in AddBlock
    // refer to its local variables, so a wall must not outlive that call.
    std::function<float(float along)> top;
    float bottom;

    float Length() const { return glm::distance(left, right); }
    /// `metres` along it from the left, at height `y`, and `proud` of it.
    Vec3 At(float metres, float y, float proud = 0) const {
        // Outwards follows from the order of the ends: with `left` to `right` along +x, `proud`
        // moves towards the camera. Swapped ends would sink the decoration into the wall, and
        // equal ends have no direction to normalize.
        const Vec3 way = glm::normalize(right - left);
        return left + way * metres + glm::cross(AxisY, way) * proud + AxisY * y;
    }
    /// A rectangle that stands `proud` of it.
    Quilt::Corners Patch(Vec2 along, Vec2 heights, float proud) const {
        return {At(along.x, heights.x, proud), At(along.x, heights.y, proud), At(along.y, heights.y, proud),
                At(along.y, heights.x, proud)};
    }
    /// The lowest of its top over a length.
    float TopOver(Vec2 along) const { return std::min({top(along.x), top(along.y), top((along.x + along.y) / 2)}); }
};

/// How a deck is built, which goes by its ground.
struct Structure {
    Color side;
    Color leg;
    float span;      ///< metres from one pier to the next
    float legWidth;  ///< metres
    bool isBraced;
};

// Sorts the parts of the supports by the distance from which they are worth drawing: masses go to
// `_body`, what is seen from 150 m to `_detail` and the smallest pieces to `_fine`. The three are
// flushed together, after the last part has been added.
class SupportBuilder {
public:
    explicit SupportBuilder(const Site& site)
        : _site(site),
          _palette(site.setting.palette),
          _body(site.scenery, site.Horizon(), true),
          _detail(site.scenery, DetailRange),
          _fine(site.scenery, FineRange) {}

    void Build() {
        for (const Stretch& bed : _site.route.beds) {
            if (bed.isGap) continue;
            if (bed.style.support == Support::Block) AddBlock(bed);
            if (bed.style.support == Support::Deck) AddDeck(bed);
        }
        for (const Stretch& ramp : _site.route.ramps) AddRamp(ramp);
        for (const Stretch& aside : _site.route.track.Asides()) AddAside(aside);
        _body.Flush();
        _detail.Flush();
        _fine.Flush();
    }

private:
    Structure StructureOf(const Stretch& stretch) const {
        // Hard roads stand on wide piers 20 m apart. Metal and the remaining grounds stand on thin
        // braced legs at shorter distances, and AddDeck picks trestles or piers by `isBraced`.
        switch (stretch.style.ground) {
            case Ground::asphalt:
            case Ground::concrete: return {_palette.concrete.Shaded(1.08f), _palette.concrete, 20, 1.4f, false};
            case Ground::metal: return {_palette.accent, _palette.metal, 8, 0.28f, true};
            default: return {stock::Timber.Shaded(0.85f), stock::Bark, 5, 0.26f, true};
        }
    }

    /// Calls `build` at even distances along a stretch, keeping `inset` from its ends.
    template <class Build>
    static void Along(const Stretch& stretch, float step, float inset, Build build) {
        // The distance is stretched or squeezed to fit a whole number of steps, and both ends are
        // included, so `build` runs `count + 1` times. A 43 m stretch with step 20 and inset 1.4
        // leaves 40.2 m, two steps, and calls at 1.4, 21.5 and 41.6. A stretch shorter than its
        // insets counts as length 0 and gets two calls at the same place.
        const float length = std::max(stretch.EndX() - stretch.StartX() - 2 * inset, 0.f);
        const int count = std::max(1, static_cast<int>(std::lround(length / step)));
        for (int i = 0; i <= count; ++i) build(PointOf(stretch, stretch.StartX() + inset + length * i / count));
    }

    void AddBlock(const Stretch& bed) {
        const Blocks& blocks = _site.route.AreaOf(bed).blocks;
        const bool hasRoof = blocks.HasRoof();
        const Color color = blocks.color.value_or(hasRoof ? _palette.wall : _palette.concrete.Shaded(0.9f));
        const Color roofing = blocks.kind == Blocks::MudBrick ? color.Shaded(0.84f) : _palette.concrete.Shaded(0.62f);
        const Stretch::Point &first = bed.points.front(), &last = bed.points.back();
        // The edges of the first point serve for the whole block, so a bed carried by one has to
        // keep its near and far edges from end to end.
        const float far = first.far + (hasRoof ? Blocks::RoofDepth : 0);
        // One level bottom for all the walls, 1.5 m below the lowest land under the bed, so that
        // no wall ends above ground where the land dips.
        float bottom = first.at.y;
        for (const Stretch::Point& point : bed.points)
            bottom = std::min(bottom, _site.land.FootAt(bed, point.at.x) - Footing);

        for (size_t i = 0; i + 1 < bed.points.size(); ++i) {
            const Vec2 a = bed.points[i].at, b = bed.points[i + 1].at;
            AddWallFace({a, first.near}, {b, first.near}, bottom, color);
            if (!hasRoof) continue;
            const Surface roof{roofing.Shaded(1 + 0.08f * Speckle(a.x)), Quilt::Grainy};
            _body.Face({{{a, first.far}, {a, far}, {b, far}, {b, first.far}}}, roof);
            _body.Bar({a + Vec2(0, 0.2f), far}, {b + Vec2(0, 0.2f), far}, {0.35f, 0.8f}, color);
        }
        // The ends are listed in opposite directions, far to near at the start and near to far at
        // the end, because left and right are meant as seen from outside.
        AddWallFace({first.at, far}, {first.at, first.near}, bottom, color);
        AddWallFace({last.at, first.near}, {last.at, far}, bottom, color);

        // The plan points have y 0 because Wall::At adds the height itself. A lane height left in
        // them would be counted twice.
        const Vec3 nearLeft{first.at.x, 0, first.near}, nearRight{last.at.x, 0, first.near};
        // The wall counts from its own left end, so the start of the bed is added to get back to a
        // place on the track. The tiers below thus follow a sloping lane.
        const auto laneHeight = [&](float along) { return PointOf(bed, first.at.x + along).at.y; };
        Decorate({nearLeft, nearRight, laneHeight, bottom}, blocks.kind, color);
        Decorate({{first.at.x, 0, far}, nearLeft, [&](float) { return first.at.y; }, bottom}, blocks.kind, color);
    }

    // The top 0.3 m is a concrete cap, and the wall starts beneath it. Decorate and AddHouseFront
    // begin 0.3 m below the top for the same reason, so a change of the cap has to be made in all
    // three.
    void AddWallFace(Vec3 left, Vec3 right, float bottom, Color color) {
        const Vec3 cap{0, 0.3f, 0};
        const Color foot = color.Shaded(0.7f);
        _body.Face({left - cap, left, right, right - cap}, _palette.concrete.Shaded(1.12f));
        _body.Face({Vec3(left.x, bottom, left.z), left - cap, right - cap, Vec3(right.x, bottom, right.z)},
                   {foot, color, color, foot}, Quilt::Grainy);
    }

    /// Fills a wall with a grid of stones, containers or windows, from the top down, or with house fronts.
    void Decorate(const Wall& wall, Blocks::Kind kind, Color color) {
        if (kind == Blocks::MudBrick) return AddHouseFronts(wall, color);
        // Indexed by the kind's value, so the kinds other than mud brick, which has returned by
        // now, must be numbered 0 to 2 in this order. Each entry is width and height in metres.
        constexpr std::array<Vec2, 3> Cells{{{2.4f, 1.1f}, {6.1f, 2.6f}, {3, 3.1f}}};
        constexpr int MostTiers = 8;
        // The cell width gives way so that whole columns fill the wall: 20 m of 6.1 m cells
        // becomes three columns of 6.67 m.
        const int columns = std::max(1, static_cast<int>(std::lround(wall.Length() / Cells[kind].x)));
        const Vec2 cell{wall.Length() / columns, Cells[kind].y};
        for (int column = 0; column < columns; ++column) {
            const Vec2 along{cell.x * column, cell.x * (column + 1)};
            float top = wall.TopOver(along) - 0.3f;
            // Tiers are laid from the top down and stop after eight, or once the next would start
            // less than 0.75 m above the bottom. That is inside the 1.5 m footing, so the lowest
            // tier can run into the land and leaves no bare strip above it.
            for (int tier = 0; tier < MostTiers && top > wall.bottom + Footing / 2; ++tier, top -= cell.y) {
                const Vec2 heights{top - cell.y, top};
                const float chance = Speckle(wall.left.x + along.x, top);
                if (kind == Blocks::Containers) {
                    AddContainerSide(wall, along, heights, chance);
                } else if (kind == Blocks::Building) {
                    AddWindow(wall, along, heights, chance);
                } else {
                    // Added to a range of start and end, a positive and a negative part pull both
                    // ends inwards, here by 4 cm for the joint between stones. The other patches
                    // use the same device, and the opposite signs to widen a range into a frame.
                    const Vec2 joint{0.04f, -0.04f};
                    _detail.Face(wall.Patch(along + joint, heights + joint, 0.03f),
                                 {color.Shaded(0.98f + 0.16f * chance - 0.03f * tier), Quilt::Grainy});
                }
            }
        }
    }

    void AddContainerSide(const Wall& wall, Vec2 along, Vec2 heights, float chance) {
        // The index stays within the table as long as `chance` is below 1.
        const Color paint = stock::Freight[static_cast<size_t>(chance * stock::Freight.size())];
        _body.Face(wall.Patch(along + Vec2(0.05f, -0.05f), heights + Vec2(0.05f, 0), 0.04f), paint);
        // Keeps the last rib clear of the container's edge. In a 6.1 m cell the ribs start at
        // 0.35, 0.95 and so on up to 5.15, nine in all.
        for (float rib = along.x + 0.35f; rib + 0.5f < along.y; rib += 0.6f) {
            _detail.Face(wall.Patch({rib, rib + 0.26f}, heights + Vec2(0.25f, -0.2f), 0.07f), paint.Shaded(0.76f));
        }
    }

    void AddWindow(const Wall& wall, Vec2 along, Vec2 heights, float chance) {
        const Vec2 across = (along.x + along.y) / 2 + Vec2(-0.7f, 0.7f), up = heights + Vec2(0.7f, -0.8f);
        const bool isLit = _palette.isLit && chance < 0.45f;
        // The frame is 3 cm proud and the pane 6 cm, so the pane lies in front and the two do not
        // share a plane.
        _detail.Face(wall.Patch(across + Vec2(-0.12f, 0.12f), up + Vec2(-0.2f, 0.12f), 0.03f), _palette.concrete);
        _detail.Face(wall.Patch(across, up, 0.06f), isLit ? Surface(_palette.lamp).Glowing() : Surface(stock::Glass));
    }

    /// Houses side by side, each of its own width and shade, so that a long wall reads as a street of them.
    void AddHouseFronts(const Wall& wall, Color color) {
        constexpr float Narrowest = 5, Widest = 9;  // metres
        const float length = wall.Length();
        for (float start = 0; start < length - 0.5f;) {
            const float chance = Speckle(wall.left.x + start, wall.left.z);
            float end = start + Lerp(Narrowest, Widest, chance);
            // A rest of less than 2.5 m goes to the house before it. On a 16 m wall with houses of
            // 7 m, the second would end at 14, past 13.5, and is drawn out to 16. This also ends
            // the loop, since `start` then equals the length.
            if (end > length - Narrowest / 2) end = length;  // no sliver of a house at the end
            AddHouseFront(wall, {start, end}, color.Shaded(0.9f + 0.16f * chance), chance);
            start = end;
        }
    }

    /// A mud-brick front: beam ends under the roof, a few small windows with lintels, and a door on the street.
    void AddHouseFront(const Wall& wall, Vec2 along, Color mud, float chance) {
        constexpr float Storey = 3.2f, BeamSpacing = 0.9f;
        const float top = wall.TopOver(along) - 0.3f, width = along.y - along.x;
        // Only a band under the roof takes the house's own shade: a whole front would shade the wall twice over.
        _detail.Face(wall.Patch(along + Vec2(0.12f, -0.12f), {top - 0.9f, top}, 0.02f), {mud, Quilt::Grainy});
        const Surface seam{mud.Shaded(0.82f), Quilt::Grainy};
        _detail.Face(wall.Patch({along.x - 0.12f, along.x + 0.12f}, {wall.bottom, top + 0.3f}, 0.06f), seam);

        // A 7 m front has seven beams. Each is set in the middle of its share of the width, which
        // keeps the first and last half a share away from the seams.
        const int beams = std::max(2, static_cast<int>(width / BeamSpacing));
        for (int i = 0; i < beams; ++i) {
            const float x = along.x + width * (i + 0.5f) / beams, y = top - 0.45f;
            _fine.Bar(wall.At(x, y), wall.At(x, y, 0.42f), Vec2(0.2f), stock::Bark);
            _fine.Face(wall.Patch({x - 0.1f, x + 0.1f}, {y - 0.1f, y + 0.1f}, 0.42f), stock::Bark);
        }

        // The bottom lies one footing below the lowest land under the bed, so adding it back gives
        // the level on which the door stands.
        const float street = wall.bottom + Footing, highest = top - 2.1f;
        // Sills go down from `highest` in steps of 3.2 m and stay more than 2.6 m above the
        // street, clear of the door frame, which ends at 2.35 m. With the street at 0 and `top` at
        // 10, `highest` is 7.9 and two storeys have sills at 7.9 and 4.7. A low front gets none.
        const int storeys = std::max(0, static_cast<int>(std::ceil((highest - street - 2.6f) / Storey)));
        for (int storey = 0; storey < storeys; ++storey) {
            const float sill = highest - Storey * storey;
            const float seed = Speckle(wall.left.x + along.x, sill);
            // One to three windows, and fewer chances of more on a front under 6 m. The factor
            // stops short of 3 so that even a seed of 1 cannot give a fourth.
            const int windows = 1 + static_cast<int>(seed * 2.99f * std::min(width / 6, 1.f));
            for (int i = 0; i < windows; ++i) {
                const float x = along.x + width * (i + 0.5f + 0.3f * (seed - 0.5f)) / windows;
                AddSmallWindow(wall, x, sill, Speckle(x, sill) < 0.35f);
            }
        }
        // The middle of the door falls between a quarter and three quarters of the width, so on a
        // front of 5 m it stays clear of both seams.
        const float door = along.x + width * (0.25f + 0.5f * chance);
        const Vec2 doorWidth{door - 0.55f, door + 0.55f};
        _detail.Face(wall.Patch(doorWidth + Vec2(-0.15f, 0.15f), {street - 0.1f, street + 2.35f}, 0.04f),
                     stock::Timber.Shaded(0.8f));
        _detail.Face(wall.Patch(doorWidth, {street - 0.1f, street + 2.2f}, 0.06f),
                     chance < 0.5f ? _palette.accent : stock::Timber);
    }

    void AddSmallWindow(const Wall& wall, float middle, float sill, bool hasShutters) {
        const Vec2 across{middle - 0.35f, middle + 0.35f}, up{sill, sill + 0.9f};
        const bool isLit = _palette.isLit && Speckle(middle) < 0.45f;
        _detail.Face(wall.Patch(across, up, 0.03f), isLit ? Surface(_palette.lamp).Glowing() : Surface(stock::Soot));
        _fine.Bar(wall.At(across.x - 0.15f, up.y + 0.1f, 0.08f), wall.At(across.y + 0.15f, up.y + 0.1f, 0.08f),
                  {0.16f, 0.16f}, stock::Timber.Shaded(0.85f));
        if (!hasShutters) return;
        // Each leaf is 0.34 m wide, about half the opening, and hangs 2 cm beside it.
        for (const Vec2 leaf : {Vec2(across.x - 0.36f, across.x - 0.02f), Vec2(across.y + 0.02f, across.y + 0.36f)})
            _fine.Face(wall.Patch(leaf, up, 0.05f), _palette.accent.Shaded(0.9f));
    }

    /// The sides, underside and ends of a deck.
    void AddSlab(const Stretch& deck, Color side) {
        // The four corners of the cross-section run from the top of the far edge round the
        // underside to the top of the near edge. Thickness is measured along the lane's normal, so
        // a sloping deck is no thinner.
        const auto ring = [&](size_t i) {
            const Stretch::Point& point = deck.points[i];
            const Vec2 under = point.at - deck.NormalAt(i) * Stretch::DeckThickness;
            return Quilt::Corners{
                {{point.at, point.far}, {under, point.far}, {under, point.near}, {point.at, point.near}}};
        };
        const size_t last = deck.points.size() - 1;
        for (size_t i = 0; i < last; ++i) {
            const Quilt::Corners a = ring(i), b = ring(i + 1);
            const Color panel = side.Shaded(i / 2 % 2 ? 1 : 0.9f);
            // Three of the four sides are drawn: far side, underside (`k == 1`, darker) and near
            // side. The top is left to the lane's surface.
            for (int k = 0; k < 3; ++k)
                _body.Face({a[k], a[k + 1], b[k + 1], b[k]}, {k == 1 ? panel.Shaded(0.8f) : panel, Quilt::Grainy});
        }
        const Quilt::Corners start = ring(0);
        // The first ring is taken backwards so that this end faces away from the deck. The last
        // ring already does in its own order.
        _body.Face({start[3], start[2], start[1], start[0]}, side);
        _body.Face(ring(last), side);
    }

    void AddDeck(const Stretch& deck) {
        const Structure structure = StructureOf(deck);
        AddSlab(deck, structure.side);
        std::optional<Stretch::Point> before;
        // The point is taken by value because it is lowered to the underside of the deck. AddPier
        // and AddTrestle expect it there, and `before` keeps the lowered one for the next
        // trestle's braces.
        Along(deck, structure.span, structure.legWidth, [&](Stretch::Point point) {
            point.at.y -= Stretch::DeckThickness;
            const float bottom = _site.land.FootAt(deck, point.at.x) - Footing;
            if (structure.isBraced) {
                AddTrestle(point, before, bottom, structure);
            } else {
                AddPier(point, bottom, structure);
            }
            before = point;
        });
        if (!structure.isBraced) AddGirder(deck, structure);
    }

    void AddGirder(const Stretch& deck, const Structure& structure) {
        const Vec2 down{0, Stretch::DeckThickness + 0.4f};
        for (size_t i = 0; i + 1 < deck.points.size(); ++i) {
            const Stretch::Point &a = deck.points[i], &b = deck.points[i + 1];
            const float middle = (a.near + a.far) / 2;
            _body.Bar({a.at - down, middle}, {b.at - down, middle}, {a.far - a.near - 0.6f, 0.9f},
                      _palette.accent.Shaded(0.9f));
            _detail.Bar({a.at - down, a.near + 0.25f}, {a.at - down + Vec2(0.12f, 0), a.near + 0.25f}, {0.2f, 0.9f},
                        structure.leg);
        }
    }

    void AddPier(const Stretch::Point& point, float bottom, const Structure& structure) {
        const float middle = (point.near + point.far) / 2, width = point.far - point.near;
        const Surface concrete{structure.leg, Quilt::Grainy};
        _body.Bar({point.at.x, bottom, middle}, {point.at, middle}, {width * 0.5f, structure.legWidth}, concrete);
        // The head is wider and 0.2 m thicker than the shaft, so it encloses the top of the shaft
        // and their faces do not coincide.
        _body.Bar({point.at - Vec2(0, 1.5f), middle}, {point.at, middle}, {width - 0.1f, structure.legWidth + 0.2f},
                  concrete);
    }

    void AddTrestle(const Stretch::Point& point, const std::optional<Stretch::Point>& before, float bottom,
                    const Structure& structure) {
        constexpr float Storey = 4, Inset = 0.25f;
        constexpr int MostStoreys = 5;
        const Vec2 leg(structure.legWidth), brace(structure.legWidth / 2);
        const float near = point.near + Inset, far = point.far - Inset;
        for (const float z : {near, far}) _body.Bar({point.at.x, bottom, z}, {point.at, z}, leg, structure.leg);
        // Storeys are counted from the top down, at most five, and one is begun only with more
        // than half a metre left above the land. A trestle 10 m high has three, which start 0, 4
        // and 8 m down, and the lowest ends at 10 and not at 12, where its braces would go
        // underground.
        for (int storey = 0; storey < MostStoreys && point.at.y - Storey * storey > bottom + Footing + 0.5f; ++storey) {
            const Vec2 high{0, Storey * storey}, low{0, std::min(Storey * (storey + 1), point.at.y - bottom - Footing)};
            _detail.Bar({point.at - high, far}, {point.at - low, near}, brace, structure.leg);
            if (!before) continue;
            // These two cross between the previous trestle and this one, on the near side. The
            // storeys are this trestle's, measured down from the top of each. The second brace is
            // set 2 cm back so that the two do not share a plane where they cross.
            _detail.Bar({before->at - high, near}, {point.at - low, near}, brace, structure.leg);
            _detail.Bar({before->at - low, near}, {point.at - high, near + 0.02f}, brace, structure.leg);
        }
    }

    /// Boarded on the far side and the ends, and an open frame towards the camera.
    void AddRamp(const Stretch& ramp) {
        const Structure structure = StructureOf(ramp);
        // A single height, that of the bed's first point where the ramp starts, serves as the foot
        // of all the boards and posts, so the bed has to be level under the whole ramp.
        const float bed = _site.route.BedAt(ramp.StartX()).points.front().at.y;
        const Color inside = structure.leg.Shaded(0.62f);
        const auto board = [&](Vec3 left, Vec3 right) {
            _body.Face({Vec3(left.x, bed, left.z), left, right, Vec3(right.x, bed, right.z)}, {inside, Quilt::Grainy});
        };
        for (size_t i = 0; i + 1 < ramp.points.size(); ++i) {
            const Stretch::Point &a = ramp.points[i], &b = ramp.points[i + 1];
            const Vec2 down{0, 0.13f};
            // The long board stands 0.1 m behind the near edge, and the posts at 0.04 m, so the
            // frame shows in front of it.
            board({a.at, a.near + 0.1f}, {b.at, b.near + 0.1f});
            _body.Bar({a.at - down, a.near}, {b.at - down, b.near}, {0.2f, 0.25f}, structure.side);
        }
        const Stretch::Point &first = ramp.points.front(), &last = ramp.points.back();
        board({first.at, first.far}, {first.at, first.near});
        board({last.at, last.near}, {last.at, last.far});

        std::optional<Vec3> lastFoot;
        Along(ramp, 1.6f, 0.08f, [&](const Stretch::Point& point) {
            const Vec3 top{point.at.x, point.at.y - 0.15f, point.near + 0.04f}, foot{point.at.x, bed - 0.2f, top.z};
            _detail.Bar(foot, top, Vec2(0.15f), structure.side);
            // Runs from the foot of the previous post to the top of this one. The first post has
            // none before it and so no diagonal.
            if (lastFoot) _detail.Bar(*lastFoot, top, Vec2(0.09f), structure.side);
            lastFoot = foot;
        });
    }

    /// Its legs stand behind the lane, out of the way of whoever rides below.
    void AddAside(const Stretch& aside) {
        constexpr float Spacing = 5;
        const Structure structure = StructureOf(aside);
        AddSlab(aside, structure.side);
        const Vec2 leg(std::min(structure.legWidth, 0.4f));
        // Starts full so that the first point gets a leg. The last point gets one too, however
        // near the one before. Legs stand just at points of the stretch: with points 2 m apart
        // they come at 0, 6 and 12 m.
        float sinceLeg = Spacing;
        for (size_t i = 0; i < aside.points.size(); ++i) {
            const Stretch::Point& point = aside.points[i];
            if (i > 0) sinceLeg += glm::distance(point.at, aside.points[i - 1].at);
            if (sinceLeg < Spacing && i + 1 < aside.points.size()) continue;
            sinceLeg = 0;
            const Vec2 under = point.at - aside.NormalAt(i) * (Stretch::DeckThickness + leg.x / 2);
            // The leg has to clear both the aside above it and the main lane at this place, so it
            // stands 0.3 m behind whichever reaches further back. The beam below then bridges the
            // distance from there to the near edge.
            const float z = std::max(point.far, _site.route.farEdge(under.x)) + 0.3f;
            // Where the land rises above the beam, the leg is measured from the beam instead, so
            // it still points downwards.
            const float bottom = std::min(_site.land.HeightAt(under.x, z), under.y) - Footing;
            _body.Bar({under.x, bottom, z}, {under, z}, leg, structure.leg);
            _body.Bar({under, point.near + 0.1f}, {under, z + leg.x / 2}, leg, structure.leg);
        }
    }

    const Site& _site;
    const Palette& _palette;
    Quilt _body;
    Quilt _detail;
    Quilt _fine;
};

}  // namespace

void AddLaneSupports(const Site& site) {
    SupportBuilder(site).Build();
}

}  // namespace content
