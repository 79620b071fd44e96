// Works and their plant.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

// Assembles factory halls, tanks, towers, cranes and railway pieces from PropDraft solids, with
// dimensions that are drawn first and then reused, so that ribs, windows and stripes follow a hall
// or tank of whatever size comes out. RollerDoor serves the two halls that have gates; it expects
// a foot on or just before a wall facing -z and lays its frame, dark opening and slats 0.04 apart
// towards the viewer. Paint tests select faces by position or by normal, so they depend on where
// the profiles have their points. IndustryProps lists the functions for use elsewhere.
void RollerDoor(PropDraft& p, Vec3 foot, Vec2 size, Color color) {
    p.Panel(foot + Vec3(0, size.y / 2, -0.08f), size + 0.4f, p.palette.concrete);
    p.Panel(foot + Vec3(0, size.y / 2, -0.12f), size, Soot);
    // The slats are centred at 0.36, 0.545, 0.73 and 0.915 of the height and end flush with the
    // top. The lowest edge is at 0.275, so the door hangs partly open over a dark gap; at a height
    // of 3.4 that gap is 0.94.
    p.Panel(foot + Vec3(0, size.y * 0.36f, -0.16f), {size.x, size.y * 0.17f}, color)
        .Repeat(4, AxisY * (size.y * 0.185f));
}

/// A hall under a saw-tooth roof.
void Works(PropDraft& p) {
    constexpr float Bay = 6, Depth = 14;
    const int bays = p.OneOf({4, 3, 5});
    // The length is a whole number of bays, 18 to 30 metres, which lets the roof teeth and
    // pilasters below fit without a remainder.
    const Vec3 size{Bay * bays, p.Vary(6.5f, 8), Depth};
    const Color wall = p.OneOf({p.palette.wall, p.palette.concrete, p.palette.wall.Shaded(0.85f)});
    const float left = -size.x / 2;
    p.Block({0, 0, 0}, size, wall);
    p.Block({0, 0, 0}, {size.x + 0.2f, 1, Depth + 0.2f}, p.palette.concrete.Shaded(0.85f));
    p.Block({0, size.y - 0.3f, 0}, {size.x + 0.4f, 0.35f, Depth + 0.4f}, p.palette.concrete);
    // One more pilaster than there are bays, because both ends need one: four bays give five, from
    // -12 to 12.
    p.Block({left, 0, -Depth / 2}, {0.6f, size.y, 0.5f}, wall.Shaded(0.85f)).Repeat(bays + 1, {Bay, 0, 0});
    // The steep side of a tooth has a normal of about (-0.98, 0.2) and becomes glass; the long
    // slope, about (0.49, 0.87), becomes metal. No face passes both tests, and the gable ends keep
    // the wall colour.
    p.Extrude({.at = {left, size.y, 0}, .outline = {{0, 0}, {0.6f, 3}, {Bay, 0}}, .depth = Depth, .material = wall})
        .Paint(p.palette.metal, [](Vec3, Vec3 n) { return n.y > 0.5f; })
        .Paint(Glass.Shaded(1.5f), [](Vec3, Vec3 n) { return n.x < -0.5f; })
        .Repeat(bays, {Bay, 0, 0});
    p.Windows({.size = size, .pane = {1.5f, 2}, .pitch = {2, 9}, .sill = 4});
    // The middle of the second bay, which exists even with the fewest bays, three. The clear space
    // between pilasters is 5.4, and the door with its frame takes 4.4.
    RollerDoor(p, {left + 1.5f * Bay, 0, -Depth / 2 - 0.1f}, {4, 3.4f}, p.palette.accent);
}

/// Several storeys of brick, with a stair tower.
void Mill(PropDraft& p) {
    // Storeys are 3.6 high, the same as the windows' vertical pitch, plus 0.8 at the top: three,
    // four or five storeys make 11.6, 15.2 or 18.8.
    const Vec3 size{p.Vary(17, 23), 3.6f * p.OneOf({4, 3, 5}) + 0.8f, 11};
    const Color wall = p.palette.wall.Shaded(p.Vary(0.85f, 1.1f));
    p.Block({0, 0, 0}, size, wall);
    // The second copy lands at size.y - 0.2, whatever the height, and so forms the cornice under
    // the roof.
    p.Block({0, 4, 0}, {size.x + 0.3f, 0.3f, size.z + 0.3f}, p.palette.concrete).Repeat(2, {0, size.y - 4.2f, 0});
    p.Roof({0, size.y + 0.1f, 0}, {size.x + 0.6f, 2.8f, size.z + 0.8f}, p.palette.metal);
    p.Windows({.size = size, .pane = {1.5f, 2.1f}, .pitch = {2.8f, 3.6f}});
    // The tower cuts 0.7 into the end wall, so no gap opens at any length, and stands 0.5 proud of
    // the front at z = -5.5.
    const Vec3 tower{size.x / 2 + 1.5f, 0, -3}, towerSize{4.4f, size.y + 5, 6};
    p.Block(tower, towerSize, wall.Shaded(0.88f));
    p.Block(tower + AxisY * towerSize.y, {5, 2.2f, 6.6f}, p.palette.accent, {0.1f, 0.1f});
    p.Windows({.foot = tower, .size = towerSize, .pane = {0.9f, 1.6f}, .pitch = {5, 3.6f}, .sill = 3});
}

void Warehouse(PropDraft& p) {
    const Vec3 size{p.Vary(18, 24), 6.2f, 12};
    const Color sheet = p.OneOf({p.palette.accent, Zinc.Shaded(0.85f), p.palette.metal.Shaded(1.2f)});
    p.Block({0, 0, 0}, size, sheet);
    p.Block({0, 0, 0}, {size.x + 0.15f, 1.3f, size.z + 0.15f}, p.palette.concrete);
    p.Roof({0, size.y, 0}, {size.x + 0.8f, 2.2f, size.z + 1}, p.palette.metal.Shaded(0.85f));
    // Ribs span from the plinth's top at 1.3 to the eaves at 6.2. Truncating the count keeps the
    // last on the wall: a length of 20 gives 13 ribs, from -9.25 to 8.75.
    p.Panel({0.75f - size.x / 2, 3.75f, -6.03f}, {0.25f, 4.9f}, sheet.Shaded(0.82f))
        .Repeat(static_cast<int>(size.x / 1.5f), {1.5f, 0, 0});
    p.Windows({.size = size, .pane = {2.2f, 0.7f}, .pitch = {3, 9}, .sill = 5});
    // The doors start at -6.05, so their first panel, at -6.13, clears both the ribs and the
    // plinth's face at -6.075.
    for (const float x : {-4.5f, 4.5f}) RollerDoor(p, {x, 0, -6.05f}, {4.4f, 3.9f}, Chalk.Shaded(0.8f));
    p.Block({0, 4, -6.2f}, {0.7f, 0.2f, 0.4f}, p.Lamp({0, 4, -6.5f}, 1.5f));
}

void Shed(PropDraft& p) {
    const Color sheet = p.OneOf({p.palette.accent, Rust, Zinc});
    p.Block({0, 0, 0}, {5, 2.7f, 3.6f}, sheet);
    p.Roof({0, 2.7f, 0}, {5.5f, 1, 4.3f}, p.OneOf({Rust, p.palette.metal, Rust}));
    p.Panel({-2.2f, 1.35f, -1.81f}, {0.12f, 2.7f}, sheet.Shaded(0.8f)).Repeat(9, {0.55f, 0, 0});
    p.Panel({-1.4f, 1, -1.84f}, {1, 2}, Soot);
    p.Windows({.size = {5, 2.7f, 3.6f}, .pane = {1.1f, 0.8f}, .pitch = {5, 5}, .sill = 1.3f});
}

void Chimney(PropDraft& p) {
    const float height = p.Vary(26, 38);
    Outline profile;
    // The points at 0.7, 0.77, 0.84 and 0.91 cut out three narrow bands near the top for the paint
    // test.
    for (const float share : {0.f, 0.7f, 0.77f, 0.84f, 0.91f, 1.f})
        profile.push_back({Lerp(1.9f, 1.05f, share), height * share});
    p.Lathe({.profile = profile, .material = p.palette.wall, .sides = 9}).Paint(Chalk, [=](Vec3 at, Vec3) {
        // True near shares 0.735 and 0.875, the middles of the outer two bands. The one between,
        // at 0.805, gives 0.07 and keeps the wall colour, so two pale rings appear.
        return std::abs(std::abs(at.y / height - 0.805f) - 0.07f) < 0.02f;
    });
    p.Drum({0, height - 0.3f, 0}, 1.25f, 0.8f, Soot, 9);
    p.Block({0, 0, 0}, {4.6f, 4, 4.6f}, p.palette.wall.Shaded(0.85f), {0.9f, 0.9f});
}

void CoolingTower(PropDraft& p) {
    p.Lathe({.profile = {{15, 0}, {12, 10}, {9.6f, 21}, {8.8f, 29}, {9.2f, 35}, {9.7f, 38}},
             .material = p.palette.concrete,
             .sides = 14})
        .Paint(p.palette.wall, [](Vec3 at, Vec3) { return at.y > 35; })
        .Mottle(0.04f);
}

void Silos(PropDraft& p) {
    const float height = p.Vary(12, 16);
    const Color shell = p.OneOf({Zinc, p.palette.concrete});
    // The points at height - 3 and height - 2 exist only to bound the stripe, whose middle the
    // test looks for at height - 2.5.
    p.Lathe({.at = {-5, 0, 0},
             .profile = {{2.4f, 0}, {2.4f, height - 3}, {2.4f, height - 2}, {2.4f, height}, {0.4f, height + 1.4f}},
             .material = shell,
             .sides = 10})
        .Paint(p.palette.accent, [=](Vec3 at, Vec3) { return std::abs(at.y - height + 2.5f) < 0.4f; })
        .Repeat(3, {5, 0, 0});
    p.Block({1.5f, height + 1.2f, 0}, {15, 1.2f, 1.4f}, Rust);
    // The lattice is as high as the walkway's foot, so it carries the end that juts out beyond the
    // last silo.
    p.Lattice({8.6f, 0, 0}, height + 1.2f, 1.6f, 1.6f, 6, Rust);
}

void Tank(PropDraft& p) {
    const float radius = p.Vary(4.5f, 6.5f), height = p.Vary(6, 8);
    p.Lathe({.profile =
                 {{radius, 0}, {radius, height - 2.2f}, {radius, height - 1.2f}, {radius, height}, {0, height + 1.1f}},
             .material = Chalk.Shaded(0.9f),
             .sides = 14})
        .Paint(p.OneOf({p.palette.accent, Rust}), [=](Vec3 at, Vec3) { return std::abs(at.y - height + 1.7f) < 0.4f; });
    p.Rod({-0.3f, 0, -radius - 0.1f}, {-0.3f, height + 0.8f, -radius - 0.1f}, 0.1f, Soot).MirrorX();
    // The rungs' spacing comes from the height, so nine of them fill the ladder on a low tank and
    // on a tall one.
    p.Panel({0, 0.6f, -radius - 0.1f}, {0.6f, 0.07f}, Soot).Repeat(9, {0, height / 9, 0});
}

void WaterTower(PropDraft& p) {
    p.Lattice({0, 0, 0}, 12, 5, 3, 4, p.palette.metal);
    // Two points share y = 16: the step from 3 to 3.3 forms the eaves, and the test above 15.9
    // paints that step and the roof over it.
    p.Lathe({.profile = {{1, 11.2f}, {3, 12.2f}, {3, 16}, {3.3f, 16}, {0, 17.8f}},
             .material = p.palette.accent,
             .sides = 10})
        .Paint(Rust, [](Vec3 at, Vec3) { return at.y > 15.9f; });
    p.Rod({0, 0, 0}, {0, 12, 0}, 0.4f, Rust);
}

void Pylon(PropDraft& p) {
    p.Lattice({0, 0, 0}, 26, 5.5f, 0.7f, 7, p.palette.metal);
    for (const float y : {17.f, 20.5f, 24.f}) {
        // The arms shorten towards the top, with tips at 5.25, 4.375 and 3.5 from the axis.
        p.Polygon({{0, y, 0}, {0, y + 1, 0}, {9.5f - y / 4, y, 0}}, p.palette.metal).TwoSided().MirrorX();
    }
}

/// Twelve metres of pipes on a trestle.
void Pipeline(PropDraft& p) {
    p.Tube(
        {.from = {-6, 3.6f, 0.4f}, .to = {6, 3.6f, 0.4f}, .radius = 0.42f, .material = p.palette.accent, .sides = 7});
    // Thinner but set lower, so both pipes have their underside at 3.18 and rest on crossbeams
    // whose top is at 3.2. The ends at ±6 meet those of the next section.
    p.Tube({.from = {-6, 3.42f, -0.45f}, .to = {6, 3.42f, -0.45f}, .radius = 0.24f, .material = Rust, .sides = 5});
    p.Tube({.from = {-5.9f, 3.6f, 0.4f},
            .to = {-5.6f, 3.6f, 0.4f},
            .radius = 0.52f,
            .material = p.palette.metal,
            .sides = 7});
    p.Rod({-5, -1.5f, 1}, {-5, 3.1f, 0.7f}, 0.22f, p.palette.metal).MirrorZ().MirrorX();
    p.Block({-5, 3, 0}, {0.25f, 0.2f, 2}, p.palette.metal).MirrorX();
}

void GantryCrane(PropDraft& p) {
    p.Beam({.from = {8, 0, 2.2f}, .to = {8, 10, 0}, .size = {0.5f, 0.5f}, .material = Ochre}).MirrorZ().MirrorX();
    p.Truss({-10.5f, 11.2f, -0.5f}, {10.5f, 11.2f, -0.5f}, 1.5f, 12, Ochre).MirrorZ();
    p.Block({-2, 8, 0}, {2.2f, 1.8f, 1.8f}, p.palette.accent);
    p.Panel({-2, 9.1f, -0.93f}, {1.7f, 0.8f}, Glass);
    p.Rod({2, 10, 0}, {2, 4.6f, 0}, 0.07f, Soot);
    p.Block({2, 4, 0}, {0.4f, 0.7f, 0.3f}, Soot);
}

/// A covered belt that climbs to a hopper.
void Conveyor(PropDraft& p) {
    // The belt's upper end at (7, 11) lies inside the hopper house, which hides the cut. At x = -2
    // the belt's centre is at 5.7, so the 5.2 high trestle there reaches into its underside.
    p.Beam({.from = {-11, 0.4f, 0}, .to = {7, 11, 0}, .size = {1.7f, 1.5f}, .material = Rust});
    p.Lattice({-2, 0, 0}, 5.2f, 1.8f, 1.4f, 3, p.palette.metal);
    p.Lattice({8.5f, 0, 0}, 8.5f, 4, 4, 3, p.palette.metal);
    // A taper above 1 widens the block upward: 0.9 at the foot becomes 4.05 under the house,
    // making a funnel.
    p.Block({8.5f, 5.5f, 0}, {0.9f, 3, 0.9f}, p.palette.metal, {4.5f, 4.5f});
    p.Block({8.5f, 8.5f, 0}, {4.6f, 4.2f, 4.6f}, p.palette.accent);
    p.Roof({8.5f, 12.7f, 0}, {5, 1.2f, 5.2f}, Rust);
    p.Windows({.foot = {8.5f, 8.5f, 0}, .size = {4.6f, 4.2f, 4.6f}, .pane = {1, 1}, .pitch = {2, 5}, .sill = 2.2f});
}

/// Eight metres of railway.
void Rails(PropDraft& p) {
    p.Block({0, 0, 0.72f}, {8, 0.2f, 0.08f}, Zinc).MirrorZ();
    // The sleeper is turned flat at the origin before it is moved. Ten at 0.8 run from -3.6 to
    // 3.6, which leaves 0.8 to the first of the next section.
    p.Panel({0, 0, 0}, {0.3f, 2.2f}, Bark).Rotate({90, 0, 0}).Move({-3.6f, 0.08f, 0}).Repeat(10, {0.8f, 0, 0});
}

void Wagon(PropDraft& p) {
    p.Wheels({-3.2f, 3.2f}, 0.48f, 1.8f);
    p.Block({0, 0.75f, 0}, {9.6f, 0.3f, 2.3f}, Soot);
    // Variant 0 is a tank wagon; the other is a box wagon on the same frame and wheels.
    if (p.variant == 0) {
        p.Capsule({.from = {-3.3f, 2.2f, 0}, .to = {3.3f, 2.2f, 0}, .radius = 1.2f, .material = p.palette.accent});
        p.Drum({0, 3.2f, 0}, 0.45f, 0.5f, Rust, 6);
    } else {
        p.Block({0, 1.05f, 0}, {9, 2.4f, 2.5f}, Rust);
        p.Roof({0, 3.45f, 0}, {9.2f, 0.4f, 2.7f}, p.palette.metal);
        p.Panel({-4.2f, 2.25f, -1.28f}, {0.14f, 2.4f}, Rust.Shaded(0.7f)).Repeat(8, {1.2f, 0, 0});
    }
}

}  // namespace

// The counts follow the choices made above: three for a mill with three possible storey counts,
// two for the wagon with its two bodies.
std::vector<PropRecipe> IndustryProps() {
    return {{"works", Works, 3},    {"mill", Mill, 3},       {"warehouse", Warehouse, 3},
            {"shed", Shed, 3},      {"chimney", Chimney, 3}, {"cooling tower", CoolingTower},
            {"silos", Silos, 2},    {"tank", Tank, 2},       {"water tower", WaterTower},
            {"pylon", Pylon},       {"pipeline", Pipeline},  {"gantry crane", GantryCrane},
            {"conveyor", Conveyor}, {"wagon", Wagon, 2},     {"rails", Rails}};
}

}  // namespace content
