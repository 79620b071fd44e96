// Laboratories, robot works and an airfield: what a machine builds for machines.
#include "content/models/props/PropDraft.h"

namespace content {
using namespace engine;
using namespace stock;

namespace {

constexpr Color Acid = Rgb(0x8ce03c);
constexpr Color Hazard = Rgb(0xe8b020);
constexpr Color Tile = Rgb(0xdce4e6);

/// Yellow and black bands along x, on a face at `z` that looks at the camera.
void HazardStripe(PropDraft& p, Vec3 center, Vec2 size) {
    p.Panel(center, size, Soot);
    const int bands = static_cast<int>(size.x / (2 * size.y));
    for (int i = 0; i < bands; ++i) {
        const float x = center.x - size.x / 2 + size.y * (2 * i + 1);
        p.Polygon({{x - size.y * 0.5f, center.y - size.y / 2, center.z - 0.02f},
                   {x + size.y * 0.2f, center.y + size.y / 2, center.z - 0.02f},
                   {x + size.y * 0.9f, center.y + size.y / 2, center.z - 0.02f},
                   {x + size.y * 0.2f, center.y - size.y / 2, center.z - 0.02f}},
                  Hazard);
    }
}

/// Eight metres of a clean white laboratory wall: tiles, a cyan strip, an observation window or a sealed door.
void LabBay(PropDraft& p) {
    p.Block({-4, -6, -0.25f}, {0.5f, 30, 0.5f}, p.palette.metal);
    p.Panel({0, 1.6f, -0.04f}, {7.4f, 3.2f}, Tile.Shaded(0.92f));
    p.Panel({0, 3.35f, -0.08f}, {8, 0.22f}, Surface(p.palette.accent).Glowing(0.9f));
    p.Tube({.from = {-4, 6.2f, -0.3f},
            .to = {4, 6.2f, -0.3f},
            .radius = 0.16f,
            .material = p.palette.concrete,
            .ends = shapes::Ends::Open,
            .sides = 5})
        .Repeat(2, {0, 0.45f, 0});
    if (p.variant == 0) {
        p.Panel({0, 2.1f, -0.1f}, {4.6f, 2}, p.palette.metal);
        p.Panel({0, 2.1f, -0.14f}, {4.3f, 1.7f}, Surface(p.palette.lamp.Shaded(0.55f)).Glowing(0.7f));
        p.Rod({-1.07f, 1.25f, -0.17f}, {-1.07f, 2.95f, -0.17f}, 0.07f, p.palette.metal).Repeat(3, {1.07f, 0, 0});
        return;
    }
    if (p.variant == 1) {
        p.Panel({0, 1.5f, -0.1f}, {2.6f, 3}, p.palette.metal);
        p.Panel({0.63f, 1.45f, -0.14f}, {1.2f, 2.8f}, Zinc.Shaded(0.8f)).MirrorX();
        HazardStripe(p, {0, 3.15f, -0.14f}, {2.6f, 0.3f});
        p.Block({1.7f, 1.3f, -0.2f}, {0.4f, 0.5f, 0.15f}, p.Beacon({{1.7f, 1.55f, -0.35f}, Rgb(0xff4030), 0.5f}));
        return;
    }
    p.Panel({-1.6f, 1.9f, -0.1f}, {2.2f, 1.4f}, Soot);
    p.Panel({-1.6f, 1.9f, -0.13f}, {2, 1.2f}, Surface(p.palette.accent.Shaded(1.3f)).Glowing(0.8f));
    p.Panel({-1.6f, 1.7f, -0.16f}, {1.6f, 0.08f}, Surface(White).Glowing()).Repeat(3, {0, 0.25f, 0});
    p.Block({2, 0, -0.5f}, {2.4f, 0.9f, 0.8f}, Zinc.Shaded(0.9f));
}

/// An open tank of glowing acid with its pipes and a ladder.
void AcidVat(PropDraft& p) {
    const float radius = p.OneOf({1.6f, 2.1f});
    const float height = p.OneOf({2.4f, 1.8f});
    p.Drum({0, 0, 0}, radius, height, p.palette.metal, 10);
    p.Torus({.at = {0, height, 0},
             .axis = AxisY,
             .radius = radius,
             .thickness = 0.12f,
             .material = Zinc,
             .sides = 10,
             .tubeSides = 3});
    p.Disc({0, height - 0.15f, 0}, radius - 0.08f, Surface(Acid).Glowing(), 10)
        .Rotate({90, 0, 0}, {0, height - 0.15f, 0});
    HazardStripe(p, {0, 0.5f, -radius - 0.02f}, {radius * 1.2f, 0.35f});
    p.Tube({.from = {radius * 0.7f, height + 0.1f, 0},
            .via = {{radius * 0.7f, height + 2.5f, 0}},
            .to = {radius + 3, height + 2.5f, 0},
            .radius = 0.16f,
            .bend = 0.5f,
            .material = p.palette.concrete,
            .sides = 5,
            .steps = 2});
    p.Rod({-radius - 0.1f, 0, -0.3f}, {-radius - 0.1f, height + 0.6f, -0.3f}, 0.05f, Zinc).Repeat(2, {0, 0, 0.6f});
}

/// A glass column full of something that glows, and a dark shape in it.
void SpecimenTube(PropDraft& p) {
    const Color fluid = p.OneOf({p.palette.accent.Shaded(1.4f), Acid});
    p.Drum({0, 0, 0}, 0.75f, 0.6f, p.palette.metal, 8);
    p.Drum({0, 0.6f, 0}, 0.6f, 2.4f, Surface(fluid).Glowing(0.55f), 8);
    p.Drum({0, 3, 0}, 0.75f, 0.45f, p.palette.metal, 8, 0.8f);
    p.Lump({0, 1.9f, -0.1f}, {0.5f, 0.9f, 0.35f}, Soot.Shaded(1.3f), 5);
}

/// A cabinet of blinking computers.
void ServerRack(PropDraft& p) {
    p.Block({0, 0, 0}, {1.8f, 2.3f, 1}, Soot.Shaded(1.2f));
    p.Panel({0, 1.15f, -0.52f}, {1.6f, 2.1f}, Soot);
    for (int row = 0; row < 6; ++row) {
        const Color light = p.Vary(0, 1) < 0.3f ? Rgb(0xff6030) : p.palette.accent.Shaded(1.4f);
        p.Panel({p.Vary(-0.5f, 0.5f), 0.35f + 0.32f * row, -0.55f}, {0.35f, 0.06f}, Surface(light).Glowing());
    }
}

/// A square duct that runs along a ceiling, on hangers.
void Duct(PropDraft& p) {
    p.Block({0, -1.4f, 0}, {8, 0.9f, 1.1f}, p.palette.concrete.Shaded(0.8f));
    p.Block({-4, -1.45f, 0}, {0.2f, 1, 1.2f}, p.palette.metal).Repeat(2, {4, 0, 0});
    p.Rod({-3, 0.3f, 0}, {-3, -0.5f, 0}, 0.04f, Soot).MirrorX();
}

/// Eight metres of a factory hall's wall: sheet steel, hazard paint, a glowing furnace mouth or a roller door.
void WorksBay(PropDraft& p) {
    p.Block({-4, -6, -0.35f}, {0.7f, 30, 0.7f}, p.palette.metal);
    p.Panel({0, 4.5f, -0.04f}, {7.3f, 9}, p.palette.concrete.Shaded(0.8f));
    HazardStripe(p, {0, 0.45f, -0.08f}, {7.3f, 0.5f});
    p.Block({0, 6.8f, -0.7f}, {8, 0.5f, 1.3f}, p.palette.metal.Shaded(0.8f));
    p.Rod({-4, 7.5f, -1.3f}, {4, 7.5f, -1.3f}, 0.05f, Hazard);
    if (p.variant == 0) {
        p.Panel({0, 2.6f, -0.1f}, {3.6f, 3}, Soot);
        p.Panel({0, 2.3f, -0.14f}, {3, 2.2f}, Surface(Rgb(0xff8a30)).Glowing());
        p.Block({0, 4.1f, -0.2f}, {4, 0.5f, 0.6f}, p.palette.metal, {1, 0.6f});
        return;
    }
    if (p.variant == 1) {
        p.Panel({0, 2.3f, -0.1f}, {4.6f, 4}, p.palette.accent);
        p.Panel({0, 2.3f, -0.14f}, {4.6f, 0.12f}, Soot).Repeat(8, {0, 0.45f, 0}).Move({0, -1.6f, 0});
        return;
    }
    p.Panel({0, 5.2f, -0.1f}, {5, 1.4f}, Glass.Shaded(1.4f));
    p.Rod({-4, 3.2f, -0.3f}, {4, 3.2f, -0.3f}, 0.12f, Rust).Repeat(2, {0, 0.35f, 0});
}

/// An industrial arm on its turntable, reaching over the belt.
void RobotArm(PropDraft& p) {
    const Color paint = p.OneOf({Hazard, p.palette.accent, p.palette.metal.Shaded(1.4f)});
    const float reach = p.OneOf({30.f, -20.f, 55.f});
    p.Drum({0, 0, 0}, 0.8f, 0.5f, p.palette.metal, 8);
    p.Drum({0, 0.5f, 0}, 0.55f, 0.7f, paint, 8);
    p.Group([&](MeshBuilder& m) {
         m.Capsule({.from = {0, 1.3f, 0}, .to = {0.9f, 3.6f, 0}, .radius = 0.3f, .material = paint, .sides = 6});
         m.Capsule({.from = {0.9f, 3.6f, 0}, .to = {2.8f, 3, 0}, .radius = 0.22f, .material = paint, .sides = 6});
         m.Box({.at = {3, 2.6f, 0}, .size = {0.5f, 0.6f, 0.5f}, .material = Soot});
         m.Box({.at = {3.05f, 2.1f, 0.18f}, .size = {0.12f, 0.5f, 0.1f}, .material = Zinc});
         m.Box({.at = {3.05f, 2.1f, -0.18f}, .size = {0.12f, 0.5f, 0.1f}, .material = Zinc});
     }).Rotate({0, reach, 0});
    p.Disc({0.3f, 1.25f, -0.56f}, 0.12f, p.Beacon({{0.3f, 1.25f, -0.7f}, Rgb(0x60ff90), 0.3f}), 5);
}

/// A robot on the line, half built or ready to go.
void RobotFrame(PropDraft& p) {
    const bool isDone = p.variant % 2 == 0;
    const Color shell = isDone ? p.palette.metal.Shaded(1.35f) : Soot.Shaded(1.4f);
    p.Block({0, 0, 0}, {1.4f, 0.2f, 1}, p.palette.concrete.Shaded(0.7f));
    p.Rod({0.25f, 0.2f, 0}, {0.3f, 1.2f, 0}, 0.16f, shell).MirrorX();
    // Ranks of them stand in a store, so the torso is a plain wedge that widens to the shoulders.
    p.Block({0, 1.2f, 0}, {0.72f, 1, 0.5f}, shell, {1.25f, 1.1f});
    p.Rod({0.55f, 2.1f, 0}, {0.7f, 1.1f, -0.15f}, 0.12f, shell).MirrorX();
    p.Box({.at = {0, 2.5f, 0}, .size = {0.5f, 0.4f, 0.45f}, .bevel = 0.08f, .material = shell});
    const Color eye = isDone ? Rgb(0xff3828) : Soot;
    p.Panel({0, 2.52f, -0.24f}, {0.36f, 0.08f}, Surface(eye).Glowing(isDone ? 1 : 0));
    if (!isDone) p.Rod({0, 2.7f, 0}, {0, 5, 0}, 0.05f, Zinc);
}

/// Eight metres of belt between rollers, with parts riding on it.
void AssemblyLine(PropDraft& p) {
    p.Block({0, 0, 0}, {8, 0.8f, 1.4f}, p.palette.metal);
    p.Block({0, 0.8f, 0}, {8.1f, 0.1f, 1.2f}, Soot);
    p.Rod({-4, 0.95f, -0.72f}, {4, 0.95f, -0.72f}, 0.06f, Hazard);
    for (int i = 0; i < 3; ++i) {
        if (p.Vary(0, 1) < 0.25f) continue;
        p.Box({.at = {-2.6f + 2.6f * i, 1.25f, 0},
               .size = {0.9f, 0.6f, 0.6f},
               .bevel = 0.1f,
               .material = p.OneOf({p.palette.metal.Shaded(1.3f), Zinc})});
    }
}

/// A tower with a glazed cab and a beacon.
void ControlTower(PropDraft& p) {
    p.Block({0, 0, 0}, {9, 4, 7}, p.palette.concrete);
    p.Windows({.size = {9, 4, 7}, .pane = {1.2f, 1.2f}, .pitch = {2.2f, 3}, .sill = 1.6f});
    p.Drum({2, 4, 0}, 1.8f, 12, p.palette.concrete.Shaded(0.92f), 8);
    p.Block({2, 16, 0}, {5.6f, 0.5f, 5.6f}, p.palette.metal);
    p.Block({2, 16.5f, 0}, {5, 2.4f, 5}, Surface(p.palette.lamp.Shaded(0.7f)).Glowing(0.6f), {1.15f, 1.15f});
    p.Block({2, 18.9f, 0}, {6.4f, 0.4f, 6.4f}, p.palette.metal);
    p.Rod({2, 19.3f, 0}, {2, 22.5f, 0}, 0.12f, Zinc);
    p.Block({2, 22.5f, 0}, {0.4f, 0.4f, 0.4f}, p.Beacon({{2, 22.7f, 0}, Rgb(0xff3828), 1.6f}));
}

/// A four-engined freighter on its wheels, nose to the left.
void CargoPlane(PropDraft& p) {
    const Color skin = p.OneOf({Rgb(0x9aa2a8), Rgb(0x707c70)});
    p.Capsule({.from = {-13, 3.4f, 0}, .to = {13, 3.6f, 0}, .radius = 2.3f, .material = skin, .sides = 10});
    p.Tube(
        {.from = {12, 3.8f, 0}, .to = {20, 5.2f, 0}, .radius = 2.1f, .endRadius = 0.5f, .material = skin, .sides = 8});
    p.Box({.at = {18.5f, 8.5f, 0}, .size = {4.5f, 6, 0.4f}, .taper = {0.5f, 1}, .lean = {2, 0}, .material = skin});
    p.Box({.at = {18.8f, 5.6f, 0}, .size = {3, 0.25f, 11}, .taper = {0.6f, 0.4f}, .material = skin});
    p.Box({.at = {0, 5.7f, 0}, .size = {5, 0.4f, 40}, .taper = {0.55f, 0.3f}, .material = skin});
    for (const float z : {-7.f, -13.f, 7.f, 13.f}) {
        p.Tube({.from = {-3.6f, 5, z},
                .to = {0.6f, 5, z},
                .radius = 0.75f,
                .material = skin.Shaded(0.8f),
                .ends = shapes::Ends::Flat,
                .sides = 7});
        p.Disc({-3.62f, 5, z}, 0.6f, Soot, 7).Rotate({0, 90, 0}, {-3.62f, 5, z});
    }
    p.Panel({-13.6f, 4.4f, -1.4f}, {1.6f, 0.6f}, Glass).Rotate({0, -35, 0}, {-13.6f, 4.4f, -1.4f});
    p.Panel({-6, 3.2f, -2.32f}, {14, 0.3f}, p.palette.accent);
    p.Wheels({-10, 2, 4}, 0.6f, 3.4f);
    p.Rod({-10, 0.6f, 0}, {-10, 1.6f, 0}, 0.12f, Soot);
    p.Disc({14, 3.8f, -2.2f}, 0.25f, p.Beacon({{14, 3.8f, -2.5f}, Rgb(0xff3828), 0.8f}), 5);
}

/// A stub at the runway's edge with its lamp.
void RunwayLight(PropDraft& p) {
    p.Drum({0, 0, 0}, 0.2f, 0.05f, Zinc.Shaded(0.7f), 5);  // the plate bolted to the ground
    p.Drum({0, 0.05f, 0}, 0.06f, 0.3f, Ochre, 5);          // a stem that snaps if a wheel hits it
    p.Drum({0, 0.35f, 0}, 0.11f, 0.05f, Soot, 6);          // the lamp's collar
    p.Drum({0, 0.4f, 0}, 0.1f, 0.1f, p.Beacon({{0, 0.45f, 0}, p.OneOf({Rgb(0xffd080), Rgb(0x60c0ff)}), 0.7f}), 6,
           0.55f);
}

/// An orange sock on its mast, blown flat.
void Windsock(PropDraft& p) {
    p.Rod({0, 0, 0}, {0, 6, 0}, 0.1f, Zinc);
    p.Tube({.from = {0.1f, 5.8f, 0},
            .to = {3.4f, 5.6f, 0},
            .radius = 0.45f,
            .endRadius = 0.25f,
            .material = Rgb(0xf07020),
            .ends = shapes::Ends::Open,
            .sides = 6})
        .TwoSided();
    p.Panel({1.2f, 5.7f, -0.46f}, {0.5f, 0.7f}, White).Repeat(2, {1.2f, 0, 0});
}

/// A low hut of sheet steel by the apron, its window lit.
void FuelBowser(PropDraft& p) {
    p.Wheels({-2, 1.4f}, 0.5f, 2.1f);
    p.Box({.at = {-2.6f, 1.4f, 0}, .size = {1.8f, 1.8f, 2.2f}, .bevel = 0.15f, .material = p.palette.accent});
    p.Panel({-3.52f, 1.8f, 0}, {1.6f, 0.7f}, Glass).Rotate({0, 90, 0}, {-3.52f, 1.8f, 0});
    p.Capsule({.from = {-1.2f, 1.45f, 0}, .to = {3, 1.45f, 0}, .radius = 0.95f, .material = Zinc, .sides = 8});
    HazardStripe(p, {0.9f, 0.7f, -1.12f}, {4, 0.3f});
}

}  // namespace

std::vector<PropRecipe> FacilityProps() {
    return {{"lab bay", LabBay, 3},
            {"acid vat", AcidVat, 2},
            {"specimen tube", SpecimenTube, 2},
            {"server rack", ServerRack, 3},
            {"duct", Duct},
            {"works bay", WorksBay, 3},
            {"robot arm", RobotArm, 3},
            {"robot frame", RobotFrame, 4},
            {"assembly line", AssemblyLine, 3},
            {"control tower", ControlTower},
            {"cargo plane", CargoPlane, 2},
            {"runway light", RunwayLight, 2},
            {"windsock", Windsock},
            {"fuel bowser", FuelBowser, 2}};
}

}  // namespace content
