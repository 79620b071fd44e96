// Where people live and work, and what stands on its roofs.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

Color Plaster(PropDraft& p) {
    const Color own =
        p.OneOf({Rgb(0xe8c9a0), Rgb(0xd9907c), Rgb(0x9cc0b8), Rgb(0xf0e4cc), Rgb(0xb8a0c0), Rgb(0xe0b060)});
    return Lerp(own, p.palette.wall, 0.2f);
}

// z is the front of the house, a negative number, so subtracting moves outwards: the backing
// stands 8 cm off the wall and the glass 12. The pane ends at width / 2 - 2.2 and the door starts
// at width / 2 - 1.8, which keeps 0.4 between them at any width.
void ShopFront(PropDraft& p, float width, float z) {
    const Color paint = p.OneOf({p.palette.accent, Brick, Rgb(0x35568c), Rgb(0x4c7a4a)});
    p.Panel({0, 1.7f, z - 0.08f}, {width - 0.6f, 3.4f}, paint.Shaded(0.6f));
    p.Panel({-0.7f, 1.55f, z - 0.12f}, {width - 3, 1.8f}, Glass.Shaded(1.6f));
    p.Panel({width / 2 - 1.3f, 1.15f, z - 0.12f}, {1, 2.3f}, Glass);
    constexpr int Stripes = 8;
    const float stripe = (width - 1) / Stripes;
    for (int i = 0; i < Stripes; ++i) {
        // Counts from the middle, which centres the awning: at a width of 9 the stripes are 1 m
        // wide and run from -4 to 4.
        const int fromMiddle = i - Stripes / 2;
        const float x = fromMiddle * stripe;
        p.Polygon({{x, 2.6f, z - 1.3f}, {x, 3.4f, z}, {x + stripe, 3.4f, z}, {x + stripe, 2.6f, z - 1.3f}},
                  i % 2 ? Chalk : paint)
            .TwoSided();
    }
}

void Townhouse(PropDraft& p) {
    // A storey is 3.1 m, with 1.6 m more for the whole house: three storeys make 10.9.
    const Vec3 size{p.Vary(8, 11), 3.1f * p.OneOf({3, 2, 4, 3, 2}) + 1.6f, 9};
    const Color plaster = Plaster(p);
    p.Block({0, 0, 0}, size, plaster);
    p.Block({0, size.y - 0.1f, 0}, {size.x + 0.4f, 0.4f, size.z + 0.6f}, Chalk);
    p.Panel({0, 3.75f, -4.56f}, {size.x, 0.25f}, Chalk);
    p.Windows({.size = size, .pane = {1.15f, 1.7f}, .pitch = {2.5f, 3.1f}, .sill = 4.6f});
    const int columns = static_cast<int>(size.x / 2.5f);
    // Frames for the windows above, so the spacing of 2.5 by 3.1 has to stay the same in both
    // calls. Starting at -1.25 * (columns - 1) centres the row: four columns stand at -3.75,
    // -1.25, 1.25 and 3.75. Three storeys get (10.9 - 3.5) / 3.1 = 2.39, so 2 rows, since the
    // ground floor is the shop.
    p.Panel({-1.25f * (columns - 1), 5.42f, -4.53f}, {1.5f, 2.1f}, Chalk)
        .Repeat(columns, {2.5f, 0, 0})
        .Repeat(static_cast<int>((size.y - 3.5f) / 3.1f), {0, 3.1f, 0});
    ShopFront(p, size.x, -size.z / 2);
    if (p.variant % 2) {
        p.Roof({0, size.y + 0.3f, 0}, {size.x, 2.4f, size.z}, Brick.Shaded(0.9f));
    } else {
        p.Block({1.5f, size.y, 0}, {3, 2, 3}, plaster.Shaded(0.85f));
    }
}

void Apartments(PropDraft& p) {
    const Vec3 size{p.Vary(15, 20), 3.2f * p.OneOf({6, 5, 8, 7}) + 1, 12};
    const Color plaster = Lerp(Plaster(p), p.palette.concrete, 0.4f);
    p.Block({0, 0, 0}, size, plaster);
    p.Block({0, size.y, 0}, {size.x + 0.5f, 0.5f, size.z + 0.5f}, plaster.Shaded(0.8f));
    p.Block({-3, size.y, 0}, {4.5f, 2.8f, 4}, plaster.Shaded(0.9f));
    p.Windows({.size = size, .pane = {2.4f, 1.5f}, .pitch = {3.9f, 3.2f}, .sill = 1.6f});
}

void Tower(PropDraft& p) {
    const Vec3 size{p.Vary(15, 22), p.Vary(36, 70), p.Vary(15, 20)};
    const Color skin = p.OneOf({p.palette.concrete.Shaded(1.15f), Rgb(0x6f93b3), Chalk, Rgb(0x4f6f8f), Rgb(0xc9b59a)});
    const Vec3 crown{size.x * 0.65f, p.Vary(5, 12), size.z * 0.65f};
    // Unlit panes are 30 wide, more than the widest tower at 22; lit ones are 5.5, so that several
    // fit side by side.
    const float pane = p.palette.isLit ? 5.5f : 30;
    p.Block({0, 0, 0}, size, skin);
    p.Windows({.size = size, .pane = {pane, 2}, .pitch = {pane + 1, 4.2f}, .sill = 5, .glass = Rgb(0x4a7098)});
    // The crown is a plain box or, with {0.2f, 1}, a wedge that narrows in width alone.
    p.Block({0, size.y, 0}, crown, skin.Shaded(0.85f), p.OneOf({Vec2(1), Vec2(0.2f, 1), Vec2(1)}));
    // The mast starts inside the crown and comes out 11 m above it.
    if (p.variant % 2 == 0) p.Rod({0, size.y, 0}, {0, size.y + crown.y + 11, 0}, 0.5f, Zinc);
    p.Block({0, size.y - 0.8f, 0}, {size.x + 0.8f, 0.8f, size.z + 0.8f}, skin.Shaded(1.12f));  // the cornice
}

void House(PropDraft& p) {
    const Vec3 size{p.Vary(8, 12), p.OneOf({6.4f, 3.8f, 6.4f}), 7.5f};
    p.Block({0, 0, 0}, size, Plaster(p));
    p.Roof({0, size.y, 0}, {size.x + 0.8f, 2.4f, size.z + 1}, p.OneOf({Brick, Rust, p.palette.metal, Brick}));
    p.Windows({.size = size, .pane = {1.3f, 1.3f}, .pitch = {3, 3}});
}

/// White and glass, with the agency's stripe.
void Pavilion(PropDraft& p) {
    const Vec3 size{p.Vary(18, 26), p.OneOf({8.f, 4.6f, 11.5f}), 12};
    p.Block({0, 0, 0}, size, Chalk);
    p.Windows({.size = size, .pane = {3.3f, 1.7f}, .pitch = {3.5f, 3.4f}, .glass = Rgb(0x3f6f98)});
    p.Block({0, size.y - 0.4f, 0}, {size.x + 1.2f, 0.7f, size.z + 1.2f}, p.palette.accent);
    // Set 1 m forward, so its face is at -7, clear of the accent band at -6.6. The two discs stand
    // just before that face.
    p.Block({size.x / 4, 0, -1}, {4, size.y + 2.5f, size.z}, p.palette.metal);
    p.Disc({size.x / 4, size.y, -7.06f}, 1.3f, Chalk, 6);
    // With three sides the disc is a triangle, on the hexagon behind it.
    p.Disc({size.x / 4, size.y, -7.12f}, 0.8f, p.palette.accent, 3);
}

void AirUnit(PropDraft& p) {
    p.Block({0, 0, 0}, {1.9f, 1.1f, 1}, Zinc);
    p.Disc({-0.45f, 0.58f, -0.51f}, 0.36f, Soot, 8).MirrorX();
    p.Tube({.from = {0.9f, 0.4f, 0},
            .via = {{1.6f, 0.4f, 0}},
            .to = {1.6f, 0, 0},
            .radius = 0.18f,
            .bend = 0.2f,
            .material = p.palette.metal,
            .sides = 5,
            .steps = 1});
}

void RoofTank(PropDraft& p) {
    p.Lattice({0, 0, 0}, 1.8f, 1.8f, 1.6f, 1, p.palette.metal);
    p.Drum({0, 1.8f, 0}, 1.25f, 2.2f, Timber, 9).Flat().Mottle(0.1f);
    // A top scale of 0 closes the drum to a cone, from 4 to 4.8, that overhangs the tank by 0.15.
    p.Drum({0, 4, 0}, 1.4f, 0.8f, p.palette.metal, 9, 0);
}

void StairHead(PropDraft& p) {
    p.Block({0, 0, 0}, {3, 2.6f, 2.4f}, p.palette.wall);
    p.Block({0, 2.6f, 0}, {3.3f, 0.18f, 2.7f}, p.palette.concrete);
    p.Panel({-0.4f, 1, -1.22f}, {0.95f, 2}, p.palette.accent);
    // Lamp gives the block its material and has its light 0.4 m in front of it, away from the
    // wall.
    p.Block({-0.4f, 2.15f, -1.3f}, {0.4f, 0.14f, 0.2f}, p.Lamp({-0.4f, 2.2f, -1.7f}, 0.9f, 9));
    p.Rod({1, 2.6f, 0}, {1, 5.4f, 0}, 0.05f, Zinc);
    p.Rod({0.5f, 4.6f, 0}, {1.5f, 4.6f, 0}, 0.04f, Zinc).Repeat(3, {0, 0.3f, 0});
}

void Skylight(PropDraft& p) {
    p.Block({0, 0, 0}, {3.2f, 0.3f, 1.8f}, p.palette.concrete);
    p.Roof({0, 0.3f, 0}, {3, 0.6f, 1.6f}, p.palette.isLit ? Surface(p.palette.lamp).Glowing() : Surface(Glass));
    // Bars at -1.5, -0.5, 0.5 and 1.5, a little taller and deeper than the glass so that they
    // stand out of it.
    p.Roof({-1.5f, 0.3f, 0}, {0.1f, 0.65f, 1.7f}, Soot).Repeat(4, {1, 0, 0});
}

}  // namespace

std::vector<PropRecipe> BuildingProps() {
    return {{"townhouse", Townhouse, 8}, {"apartments", Apartments, 4}, {"tower", Tower, 6},
            {"house", House, 6},         {"pavilion", Pavilion, 3},     {"air unit", AirUnit},
            {"roof tank", RoofTank},     {"stair head", StairHead},     {"skylight", Skylight}};
}

}  // namespace content
