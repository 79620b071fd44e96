// Quays, ships and shores.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// Builds containers, a quay crane, vessels, shore fittings and buildings out of PropDraft solids.
// FreightPaint wraps its index round the Freight list, so callers may pass a variant or a drawn
// number without knowing how many paints there are. AddContainer is shared by the single
// container, the stacks and the load under the crane, while Hull shapes the three vessels and
// leaves a deck at size.y for their superstructure to stand on. Stripes are made by giving a lathe
// profile a point at either edge and then painting the faces between them. HarbourProps lists the
// functions with their names and variant counts.
Color FreightPaint(int index) {
    return Freight[index % Freight.size()];
}

void AddContainer(PropDraft& p, Vec3 foot, Color paint) {
    p.Block(foot, {6, 2.55f, 2.4f}, paint);
    // Eight ribs at steps of 0.714 run from -2.5 to 2.5 along the front, 0.03 before the face at z
    // = -1.2.
    p.Panel(foot + Vec3(-2.5f, 1.28f, -1.23f), {0.3f, 2.2f}, paint.Shaded(0.76f)).Repeat(8, {0.714f, 0, 0});
    // The end doors are laid out facing -z about the origin, 3.03 out, then turned onto the
    // container's end. The foot is added last, since it would otherwise be rotated too.
    p.Panel({0.56f, 1.28f, -3.03f}, {1, 2.2f}, paint.Shaded(0.8f)).MirrorX().Rotate({0, 90, 0}).Move(foot);
}

void Container(PropDraft& p) {
    AddContainer(p, {0, 0, 0}, FreightPaint(p.variant));
}

void Containers(PropDraft& p) {
    for (int column = 0; column < 2; ++column) {
        // The two stacks always differ by two tiers. Variant 0 gives 2 and 4, variant 1 gives 3
        // and 1, variant 2 gives 4 and 2, variant 3 gives 1 and 3; variants 4 and 5 repeat the
        // heights of 0 and 1.
        const int tiers = 1 + (p.variant + 2 * column + 1) % 4;
        for (int tier = 0; tier < tiers; ++tier) {
            // Containers six long stand 6.2 apart, so with both drawn 0.1 towards each other the
            // stacks just touch and never overlap. Tiers rise by 2.56, a hair more than the height
            // of 2.55.
            AddContainer(p, {6.2f * column - 3.1f + p.Vary(-0.1f, 0.1f), 2.56f * tier, 0},
                         FreightPaint(static_cast<int>(p.Vary(0, 5))));
        }
    }
}

void QuayCrane(PropDraft& p) {
    const Color paint = p.OneOf({Ochre, p.palette.accent});
    p.Block({6, -6, 4}, {1.1f, 30, 1.1f}, paint).MirrorX().MirrorZ();
    p.Block({0, 11, 4}, {12, 1.1f, 0.9f}, paint).MirrorZ();
    p.Rod({-6, 12, 4}, {6, 23, 4}, 0.6f, paint).MirrorZ();
    p.Block({6, 23, 0}, {1.1f, 1.1f, 9}, paint).MirrorX();
    p.Truss({-14, 26, 1.2f}, {28, 26, 1.2f}, 2.4f, 12, paint).MirrorZ();
    // Both masts lean in to one apex at (4, 37, 0), where the three stays below also start. Move
    // the apex in both lines, and the beacon over it.
    p.Rod({6, 24, 3}, {4, 37, 0}, 0.7f, paint).MirrorZ();
    for (const float x : {-13.f, 16.f, 27.f}) p.Rod({4, 37, 0}, {x, 26, 0}, 0.25f, Zinc);
    p.Block({-8, 26, 0}, {7, 3.2f, 4.5f}, Chalk);
    p.Block({13, 21.4f, 0}, {2.6f, 2.2f, 2.2f}, p.Lamp({13, 21.4f, -1.5f}, 4));
    // The ropes hang at x = 17 and 21, a metre in from the ends of the container below, and end at
    // 14.5, just under its top at 14.55.
    p.Rod({17, 24, 0}, {17, 14.5f, 0}, 0.14f, Soot).Repeat(2, {4, 0, 0});
    AddContainer(p, {19, 12, 0}, FreightPaint(p.variant));
    // Called for the light alone; no part uses the result.
    p.Beacon({.at = {4, 37.5f, 0}, .color = Rgb(0xff5040), .halo = 1.8f});
}

void Hull(PropDraft& p, Vec3 size, Color paint, Color deck) {
    // Makes one outline at height y, always with seven points in the same order so that the rings
    // can be joined. Fullness narrows the beam and draws in the bow but leaves the stern where it
    // is, so the stern stays upright while the bow flares: on a hull of 84 the bow lies at 35.3 at
    // the bottom and 42 at the deck.
    const auto ring = [&](float y, float fullness) {
        const float half = size.z / 2 * fullness, bow = size.x / 2 * fullness, stern = -size.x / 2;
        return std::vector<Vec3>{
            {stern, y, -half * 0.7f}, {stern * 0.7f, y, -half}, {bow * 0.6f, y, -half}, {bow, y, 0},
            {bow * 0.6f, y, half},    {stern * 0.7f, y, half},  {stern, y, half * 0.7f}};
    };
    // Four rings enclose three bands, so the list of colours must stay one shorter than the list
    // of rings. Faces that point almost straight up are then repainted as deck.
    p.Skin({.rings = {ring(-0.5f, 0.84f), ring(size.y * 0.25f, 0.9f), ring(size.y * 0.88f, 0.99f), ring(size.y, 1)},
            .bands = {Brick, paint, Chalk}})
        .Paint(deck, [](Vec3, Vec3 n) { return n.y > 0.9f; });
}

void Freighter(PropDraft& p) {
    Hull(p, {84, 7, 15}, p.OneOf({Rgb(0x2c4468), Rgb(0x2f5a50)}), Rust);
    // The foot's height is the hull's size.y, and 7 + 13 gives the 20 at which the roof and the
    // funnel stand.
    const Vec3 bridge{-31, 7, 0}, size{9, 13, 12};
    p.Block(bridge, size, Chalk);
    p.Windows({.foot = bridge, .size = size, .pane = {1.2f, 0.9f}, .pitch = {2.2f, 3}, .sill = 2});
    p.Block({-30, 20, 0}, {8, 0.5f, 16}, Chalk);
    p.Block({-34, 20, 0}, {3, 4.5f, 3}, p.palette.accent, {0.8f, 0.8f});
    p.Rod({35, 7, 0}, {35, 17, 0}, 0.4f, Chalk);
    p.Lamp({35, 17, 0}, 2.2f);
    for (int bay = 0; bay < 8; ++bay) {
        // The tier count is drawn once, before the loop runs, and truncated to 1 to 4. Drawing it
        // in the condition would change the limit while stacking.
        for (int tier = 0, tiers = static_cast<int>(p.Vary(1, 4.5f)); tier < tiers; ++tier) {
            p.Block({-21 + 6.4f * bay, 7 + 2.6f * tier, 0}, {6, 2.5f, 11},
                    FreightPaint(static_cast<int>(p.Vary(0, 5))));
        }
    }
}

void Tug(PropDraft& p) {
    Hull(p, {13, 1.7f, 4.6f}, p.OneOf({p.palette.accent, Soot}), Timber);
    p.Block({0.8f, 1.7f, 0}, {4, 2.6f, 2.8f}, Chalk);
    // A vertical pitch of 5 is more than the cabin's height, which keeps the windows to a single
    // row.
    p.Windows(
        {.foot = {0.8f, 1.7f, 0}, .size = {4, 2.6f, 2.8f}, .pane = {0.9f, 0.7f}, .pitch = {1.2f, 5}, .sill = 1.4f});
    p.Drum({-2.2f, 1.7f, 0}, 0.6f, 3.4f, Ochre, 7);
    p.Rod({1, 4.3f, 0}, {1, 7, 0}, 0.12f, Chalk);
    p.Lamp({1, 7, 0}, 1);
}

void Sailboat(PropDraft& p) {
    Hull(p, {8, 0.9f, 2.6f}, Chalk, Timber);
    p.Block({-0.6f, 0.9f, 0}, {2.8f, 0.5f, 1.5f}, Chalk, {0.8f, 0.8f});
    p.Rod({0.6f, 0.9f, 0}, {0.6f, 10, 0}, 0.12f, Zinc);
    p.Polygon({{0.5f, 1.9f, 0}, {-3.4f, 2, 0.7f}, {0.5f, 9.8f, 0}}, White).TwoSided();
    p.Polygon({{0.8f, 1.6f, 0.6f}, {0.7f, 8.8f, 0}, {3.9f, 1.1f, 0}}, p.OneOf({Rgb(0xf078a0), Rgb(0x4878d8)}))
        .TwoSided();
}

void Buoy(PropDraft& p) {
    // The profile points at 0.3 and 0.5 bound the white stripe that the paint test picks out.
    p.Lathe({.profile = {{0.25f, -0.2f}, {0.36f, 0.08f}, {0.2f, 0.3f}, {0.13f, 0.5f}, {0, 0.8f}},
             .material = p.palette.accent,
             .sides = 7})
        .Paint(White, [](Vec3 at, Vec3) { return at.y > 0.3f && at.y < 0.5f; });
}

void Bollard(PropDraft& p) {
    p.Lathe({.profile = {{0.26f, 0}, {0.17f, 0.1f}, {0.17f, 0.42f}, {0.3f, 0.5f}, {0.2f, 0.62f}},
             .material = Soot,
             .sides = 6})
        .Paint(Ochre, [](Vec3 at, Vec3) { return at.y > 0.42f; });
}

void Piles(PropDraft& p) {
    // Each pile stands 0.3 off the axis and is turned about it by a further 120 degrees. With the
    // foot at -1, the tops come out between 1 and 2.
    for (int i = 0; i < 3; ++i) p.Drum({0.3f, -1, 0}, 0.22f, p.Vary(2, 3), Bark, 5).Rotate({0, 120.f * i, 0});
}

void Floodlight(PropDraft& p) {
    p.Drum({0, -0.5f, 0}, 0.16f, 8.3f, p.palette.metal, 5, 0.6f);
    p.Block({0, 7.6f, -0.1f}, {1.9f, 0.65f, 0.3f}, Soot);
    // Lamp is called once and the finished panel is then repeated, so the three panes share one
    // light.
    p.Panel({-0.62f, 7.92f, -0.27f}, {0.5f, 0.45f}, p.Lamp({0, 7.6f, -1.2f}, 2, 18)).Repeat(3, {0.62f, 0, 0});
}

void Lighthouse(PropDraft& p) {
    p.Lump({0, 0.5f, 0}, {15, 7, 12}, p.palette.stone, 8);
    Outline profile;
    for (int i = 0; i <= 5; ++i) profile.push_back({2.5f - 0.2f * i, 2 + 3.4f * i});
    // Bands are 3.4 high from y = 2, and the division numbers them 0 to 4. The odd ones, 1 and 3,
    // turn to brick because a remainder of 1 counts as true.
    p.Lathe({.profile = profile, .material = White, .sides = 10}).Paint(Brick, [](Vec3 at, Vec3) {
        return static_cast<int>((at.y - 2) / 3.4f) % 2;
    });
    p.Drum({0, 19, 0}, 2.2f, 0.4f, Soot);
    // The lamp sits at 20.3, the middle of the lantern, which spans 19.4 to 21.2. The cap above
    // tapers to a point.
    p.Drum({0, 19.4f, 0}, 1.1f, 1.8f, p.Lamp({0, 20.3f, 0}, 7));
    p.Drum({0, 21.2f, 0}, 1.6f, 1.4f, Brick, 8, 0);
}

void StiltHut(PropDraft& p) {
    // Stilts at x = 2.4, -0.8 and -4 are mirrored to make six, and all lie within the platform,
    // which spans -4.7 to 2.9.
    p.Rod({2.4f, -1, 2}, {2.4f, 1.6f, 2}, 0.24f, Bark).Repeat(3, {-3.2f, 0, 0}).MirrorZ();
    p.Block({-0.9f, 1.55f, 0}, {7.6f, 0.2f, 4.8f}, Timber);
    p.Block({0.5f, 1.75f, 0.3f}, {4, 2.3f, 3.4f}, p.OneOf({Rgb(0xf0e0b8), Rgb(0x88c8c0), Rgb(0xf0a8a0)}));
    p.Windows(
        {.foot = {0.5f, 1.75f, 0.3f}, .size = {4, 2.3f, 3.4f}, .pane = {0.9f, 1}, .pitch = {1.7f, 5}, .sill = 0.8f});
    p.Block({0.5f, 3.9f, 0.3f}, {5.8f, 2.1f, 5.2f}, Rgb(0xc8a458), {0.2f, 0.05f}).Mottle(0.08f);
}

}  // namespace

std::vector<PropRecipe> HarbourProps() {
    return {{"container", Container, 5},
            {"containers", Containers, 6},
            {"quay crane", QuayCrane, 2},
            {"freighter", Freighter, 2},
            {"tug", Tug, 2},
            {"sailboat", Sailboat, 2},
            {"buoy", Buoy},
            {"bollard", Bollard},
            {"piles", Piles, 2},
            {"floodlight", Floodlight},
            {"lighthouse", Lighthouse},
            {"stilt hut", StiltHut, 3}};
}

}  // namespace content
