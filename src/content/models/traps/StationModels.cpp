/*
 * Draws the objectives, whose look changes with success, as well as the contact's clothes, the
 * stop bay and the jump ring. Each drawing function fills a Drawing: body for what stays, before
 * for what shows until the success, after for what comes with it. ModelOf finds the function by
 * the number of the StationLook, adds a common base and wraps the three results as separate
 * meshes, so that a station changes state by a swap. All drawings have the floor at y = 0 and
 * their front towards -z, so a lower z is nearer the viewer.
 */
#include "content/models/traps/StationModels.h"

#include <fmt/format.h>

#include "content/models/figure/Heads.h"
#include "content/models/traps/Joinery.h"

namespace content {
using namespace engine;
using namespace joinery;

namespace {

constexpr Color Navy = Rgb(0x22344f);
constexpr Color Olive = Rgb(0x5f6b45);
constexpr Surface Gold{Rgb(0xffc52e), 0, 0.35f};
constexpr Surface GreenLamp{Rgb(0x4dff88), 0, 1};

// The three builders share one origin, so their parts fit together without any further placing.
// Statuette and Map leave after empty, since there the success only takes something away.
struct Drawing {
    MeshBuilder body, before, after;
};

// clang-format off
/// Red until the success, then green.
void Signal(Drawing& station, Vec3 at) {
    // Both lamps share place and size, so the swap changes the colour alone.
    station.before.Ellipsoid({.at = at, .size = Vec3(0.22f), .material = RedLamp, .sides = 8});
    station.after.Ellipsoid({.at = at, .size = Vec3(0.22f), .material = GreenLamp, .sides = 8});
}

// The foot is the middle of the base, hence the lift by half the height. The slits straddle the
// front face and stand out by 0.02, at 0.2 to 0.5 above the foot.
void Cabinet(MeshBuilder& mesh, Vec3 foot, Vec3 size, Color color) {
    mesh.Box({.at = foot + AxisY * size.y / 2.f, .size = size, .bevel = 0.05f, .material = color});
    mesh.Box({.at = foot + Vec3(0, 0.2f, -size.z / 2), .size = {size.x * 0.7f, 0.04f, 0.04f}, .material = Soot}).Repeat(4, AxisY * 0.1f);
}

void Terminal(Drawing& station) {
    MeshBuilder& mesh = station.body;
    Cabinet(mesh, Vec3(0), {1.5f, 1, 0.7f}, Navy);
    mesh.Box({.at = {0, 1.05f, -0.3f}, .size = {1.4f, 0.07f, 0.5f}, .turn = {-18, 0, 0}, .material = Steel});
    mesh.Box({.at = {0, 1.7f, 0.15f}, .size = {1.7f, 1.15f, 0.2f}, .bevel = 0.06f, .material = Soot});
    Cabinet(mesh, {1.3f, 0, 0.1f}, {0.75f, 2.2f, 0.7f}, Iron);
    // Three columns by six rows, with x from 1.1 to 1.5 round the cabinet's centre at 1.3. The z
    // of -0.26 is just before the cabinet's front face at -0.25.
    mesh.Box({.at = {1.1f, 0.9f, -0.26f}, .size = {0.1f, 0.05f, 0.03f}, .material = CyanLamp}).Repeat(3, AxisX * 0.2f).Repeat(6, AxisY * 0.2f);
    mesh.Tube({.from = {1.5f, 2.2f, 0.2f}, .to = {1.5f, 3.1f, 0.2f}, .radius = 0.02f, .material = Steel, .sides = 4});
    // Draws the same screen once for each state, so the lines keep their places when the colour
    // changes.
    for (const auto& [screen, ink] : {std::pair(&station.before, RedLamp), {&station.after, GreenLamp}}) {
        screen->Box({.at = {0, 1.7f, 0.05f}, .size = {1.5f, 0.95f, 0.02f}, .material = ink.Shaded(0.3f)});
        for (int i = 0; i < 5; ++i) {
            // The remainder varies the lengths in a fixed way: for i from 0 to 4 it is 0, 3, 2, 1,
            // 0, which gives 0.5, 1.25, 1, 0.75 and 0.5 m.
            const float length = 0.5f + 0.25f * (i * 3 % 4);
            // Half the length less 0.65 starts each line at x = -0.65. The longest ends at 0.6,
            // inside the screen's half width of 0.75.
            screen->Box({.at = {length / 2 - 0.65f, 1.38f + 0.16f * i, 0.03f}, .size = {length, 0.06f, 0.02f}, .material = ink});
        }
    }
}

// Centred on the given point. Charge puts it into after and Bomb into before, since one success
// plants it and the other removes it.
void Explosives(MeshBuilder& mesh, Vec3 at) {
    mesh.Tube({.from = at + Vec3(-0.15f, -0.3f, 0), .to = at + Vec3(-0.15f, 0.3f, 0), .radius = 0.08f, .material = Danger, .sides = 6}).Repeat(3, AxisX * 0.15f);
    mesh.Box({.at = at, .size = {0.5f, 0.24f, 0.24f}, .material = Soot});
    mesh.Box({.at = at, .size = {0.3f, 0.12f, 0.27f}, .material = RedLamp});
}

void Charge(Drawing& station) {
    MeshBuilder& mesh = station.body;
    mesh.Box({.at = {0.7f, 0.2f, 0.2f}, .size = {0.3f, 0.4f, 1.2f}, .material = Iron}).MirrorX();
    mesh.Capsule({.from = {-0.8f, 1.05f, 0.2f}, .to = {0.8f, 1.05f, 0.2f}, .radius = 0.75f, .material = Rgb(0xdcdcd2), .sides = 12});
    mesh.Tube({.from = {0.6f, 1.05f, 0.2f}, .to = {0.8f, 1.05f, 0.2f}, .radius = 0.77f, .material = Danger, .sides = 12}).MirrorX();
    mesh.Tube({.from = {0, 1.7f, 0.2f}, .via = {{0, 2.3f, 0.2f}, {1.8f, 2.3f, 0.2f}}, .to = {1.8f, 0, 0.2f}, .radius = 0.11f, .bend = 0.3f, .material = Caution});
    mesh.Torus({.at = {0.9f, 2.3f, 0}, .radius = 0.2f, .thickness = 0.06f, .material = Danger, .sides = 10, .tubeSides = 4});
    // Marks the spot on the tank's front, which lies at z = -0.55, until the explosives take its
    // place.
    station.before.Torus({.at = {0, 1.05f, -0.57f}, .radius = 0.3f, .thickness = 0.06f, .material = CyanLamp, .tubeSides = 4});
    Explosives(station.after, {0, 1.05f, -0.6f});
}

void Microphone(Drawing& station) {
    MeshBuilder& mesh = station.body;
    Cabinet(mesh, {0, 0, 0.3f}, {2.6f, 2.1f, 1.1f}, Olive);
    mesh.Box({.at = {-0.4f, 1.45f, -0.26f}, .size = {1.2f, 0.55f, 0.04f}, .material = {Rgb(0xffd98a), 0, 0.9f}});
    mesh.Box({.at = {-0.4f, 1.45f, -0.28f}, .size = {0.06f, 0.55f, 0.04f}, .material = Soot});
    mesh.Tube({.from = {0.7f, 2.1f, 0.4f}, .to = {0.7f, 2.7f, 0.4f}, .radius = 0.06f, .material = Iron});
    // The profile runs up the back of the dish to a rim of radius 0.7, returns along the inside
    // and ends in a thin spike 0.6 along the axis.
    mesh.Lathe({.at = {0.7f, 2.7f, 0.4f}, .axis = glm::normalize(Vec3(-1, 0.8f, -0.7f)), .profile = {{0.1f, 0}, {0.45f, 0.1f}, {0.7f, 0.3f}, {0.4f, 0.15f}, {0.04f, 0.1f}, {0.03f, 0.6f}}, .material = Rgb(0xe4e8ee)});
    station.before.Torus({.at = {0.7f, 1.3f, -0.27f}, .radius = 0.25f, .thickness = 0.05f, .material = CyanLamp, .tubeSides = 4});
    // Replaces the ring at the same x and y, with three arcs above it as its signal.
    station.after.Box({.at = {0.7f, 1.3f, -0.3f}, .size = {0.26f, 0.34f, 0.14f}, .bevel = 0.04f, .material = Soot});
    station.after.Torus({.at = {0.7f, 1.5f, -0.3f}, .radius = 0.2f, .thickness = 0.04f, .arc = {40, 140}, .material = GreenLamp, .tubeSides = 4}).Repeat(3, AxisY * 0.12f);
}

/// The corner in which the contact waits.
void Contact(Drawing& station) {
    MeshBuilder& mesh = station.body;
    mesh.Box({.size = {2.6f, 0.05f, 1.3f}, .material = Rgb(0x9c2f2c)});
    // Thicker than the rug beneath by 0.02 round the same centre, so its top lies 0.01 higher and
    // the two don't flicker.
    mesh.Box({.size = {2.1f, 0.07f, 0.9f}, .material = Rgb(0xd9a548)});
    mesh.Tube({.from = {1.1f, 0, 0.5f}, .to = {1, 2.5f, 0.4f}, .radius = 0.04f, .material = OldTimber, .sides = 5});
    mesh.Lathe({.at = {1, 2.3f, 0.4f}, .profile = {{1.4f, 0}, {0.8f, 0.3f}, {0, 0.5f}}, .material = Turquoise, .sides = 8}).Flat().Mottle(0.2f);
    mesh.Lathe({.at = {-1, 0, 0.2f}, .profile = {{0.3f, 0}, {0.08f, 0.15f}, {0.08f, 0.6f}, {0.42f, 0.66f}, {0.42f, 0.7f}}, .material = OldTimber, .sides = 8});
    // With its centre at 0.87 and a height of 0.34, the case stands exactly on the table top at
    // 0.7.
    station.before.Box({.at = {-1, 0.87f, 0.2f}, .size = {0.48f, 0.34f, 0.12f}, .bevel = 0.03f, .material = Steel});
    Signal(station, {1, 2.9f, 0.4f});
}

void Statuette(Drawing& station) {
    station.body.Lathe({.profile = {{0.7f, 0}, {0.7f, 0.2f}, {0.42f, 0.3f}, {0.38f, 0.95f}, {0.6f, 1.1f}, {0.6f, 1.2f}}, .material = Sandstone, .sides = 8}).Flat();
    station.body.Tube({.from = AxisY * 0.7f, .to = AxisY * 0.85f, .radius = 0.42f, .material = Turquoise});
    // A seated cat with a sun disc.
    MeshBuilder& idol = station.before;
    // The idol goes entirely into before, which leaves the plinth bare after the success. It
    // starts at 1.2, the height of the plinth's top.
    idol.Lathe({.at = AxisY * 1.2f, .profile = {{0.3f, 0}, {0.3f, 0.08f}, {0.22f, 0.1f}, {0.27f, 0.25f}, {0.17f, 0.55f}, {0.1f, 0.7f}}, .material = Gold, .sides = 8});
    idol.Tube({.from = {0.09f, 1.28f, -0.24f}, .to = {0.09f, 1.72f, -0.12f}, .radius = 0.05f, .material = Gold, .sides = 5}).MirrorX();
    idol.Ellipsoid({.at = {0, 1.98f, -0.04f}, .size = {0.34f, 0.3f, 0.34f}, .material = Gold});
    idol.Tube({.from = {0.1f, 2.06f, -0.04f}, .to = {0.16f, 2.3f, -0.04f}, .radius = 0.07f, .endRadius = 0.f, .material = Gold, .sides = 4}).MirrorX();
    idol.Ellipsoid({.at = {0.07f, 2, -0.19f}, .size = Vec3(0.07f), .material = CyanLamp, .sides = 5}).MirrorX();
    idol.Extrude({.at = {0, 2.02f, 0.14f}, .outline = Star(0.3f, 0.42f, 12), .depth = 0.04f, .material = Turquoise});
}

void Map(Drawing& station) {
    station.body.Lathe({.profile = {{0.8f, 0}, {0.4f, 0.2f}, {0.4f, 0.7f}, {0.95f, 0.9f}, {0.95f, 1}}, .material = Rgb(0xe4e8ee), .sides = 8}).Flat();
    station.body.Torus({.at = AxisY, .axis = AxisY, .radius = 0.75f, .thickness = 0.07f, .material = CyanLamp, .tubeSides = 4});
    MeshBuilder& sheet = station.before;
    // The sheet is drawn upright round the origin and put in place at the end. Sheet, land and
    // star are 0.02, 0.04 and 0.08 thick, so each shows on both sides of the one before.
    sheet.Box({.size = {1.6f, 1.1f, 0.02f}, .material = {Rgb(0xeedcae), 0, 0.6f}});
    sheet.Tube({.from = {0.82f, -0.62f, 0}, .to = {0.82f, 0.62f, 0}, .radius = 0.06f, .material = OldTimber, .sides = 6}).MirrorX();
    sheet.Extrude({.outline = {{-0.65f, -0.3f}, {-0.1f, -0.42f}, {0.2f, -0.15f}, {0.62f, -0.25f}, {0.6f, 0.38f}, {0.05f, 0.25f}, {-0.45f, 0.4f}}, .depth = 0.04f, .material = {Rgb(0x8fae6a), 0, 0.6f}});
    sheet.Tube({.from = {-0.5f, -0.2f, -0.03f}, .via = {{-0.2f, 0.15f, -0.03f}, {0.1f, -0.05f, -0.03f}}, .to = {0.4f, 0.15f, -0.03f}, .radius = 0.018f, .material = RedLamp, .sides = 4});
    sheet.Extrude({.at = {0.4f, 0.15f, 0}, .outline = Star(0.04f, 0.14f, 4), .depth = 0.08f, .material = RedLamp});
    // Keep this after the drawing, for it places the finished sheet as a whole; before holds
    // nothing else. The tilt comes ahead of the lift so that it turns the sheet about its own
    // middle and not about the floor.
    sheet.All().Rotate({12, 0, 0}).Move(AxisY * 1.8f);
}

void Repair(Drawing& station) {
    MeshBuilder& mesh = station.body;
    Cabinet(mesh, Vec3(0), {2, 1.4f, 1}, Caution);
    mesh.Tube({.from = {0.7f, 1.4f, 0.2f}, .to = {0.7f, 2.2f, 0.2f}, .radius = 0.1f, .material = Iron});
    mesh.Extrude({.at = {-0.2f, 0.95f, -0.5f}, .outline = Star(0.22f, 0.3f, 8), .material = Iron}).Repeat(2, {0.5f, 0, 0});
    station.before.Box({.at = {-1.25f, 0.4f, -0.2f}, .size = {0.05f, 0.9f, 0.7f}, .turn = {0, 0, -25}, .material = Steel});
    // Covers both gears: the plate spans x from -0.55 to 0.65, the gears from -0.5 to 0.6. Until
    // then it leans at the side.
    station.after.Box({.at = {0.05f, 0.95f, -0.55f}, .size = {1.2f, 0.7f, 0.06f}, .material = Steel});
    Signal(station, {-0.6f, 1.5f, 0});
}

void Bomb(Drawing& station) {
    Cabinet(station.body, Vec3(0), {1.8f, 0.7f, 0.9f}, Olive);
    station.body.Lathe({.at = {-1, 1.08f, 0}, .axis = AxisX, .profile = {{0.12f, 0}, {0.2f, 0.4f}, {0.38f, 0.8f}, {0.38f, 1.6f}, {0.2f, 1.95f}, {0, 2.05f}}, .material = Iron});
    // The fin and its copy, turned by 90 degrees, make a cross. The pivot is the bomb's own axis
    // at 1.08 and has to follow it if the body moves; otherwise the copy would swing away from the
    // tail.
    station.body.Box({.at = {-0.8f, 1.08f, 0}, .size = {0.45f, 0.9f, 0.04f}, .material = Danger}).RepeatAround(2, AxisX, AxisY * 1.08f, 90);
    Explosives(station.before, {0.2f, 1.08f, -0.42f});
    Signal(station, {0.2f, 1.55f, 0});
}

void Lever(Drawing& station) {
    Cabinet(station.body, Vec3(0), {1.1f, 2, 0.6f}, Iron);
    Stripes(station.body, {-0.56f, 1.8f, 0}, {0.56f, 1.8f, 0}, {0.64f, 0.2f});
    // Here y is the height of the handle: 1.6 before and 0.7 after, 0.45 above and below the pivot
    // at 1.15, so the swap looks like a pull downwards.
    for (const auto& [lever, y] : {std::pair(&station.before, 1.6f), {&station.after, 0.7f}}) {
        lever->Tube({.from = {0.18f, 1.15f, -0.3f}, .to = {0.18f, y, -0.65f}, .radius = 0.04f, .material = Steel, .sides = 5}).MirrorX();
        lever->Tube({.from = {-0.3f, y, -0.65f}, .to = {0.3f, y, -0.65f}, .radius = 0.07f, .material = Danger});
    }
    Signal(station, {0, 2.1f, 0});
}

// ContactLook passes this on as the figure's dress function. Robe and sash colours recur on the
// hat and the body, so they are named once at the top.
void DressContact(Tailor& figure) {
    using enum Bone;
    const Surface robe = Cloth(0xf0e8d4), vest = Cloth(0x23507a), sash = Cloth(0xc23b2e);
    MakeHead(figure, Cloth(0x241a14));
    AddHair(figure[Head], figure.GetGender(), Cloth(0x241a14));
    AddBrimmedHat(figure[Head], robe, sash);
    AddSunglasses(figure[Head]);
    figure.Cover(Chest, {{vest, 0.012f}});
    figure.Sew(Chest, {{1.06f, 1.5f}, {-12, 12}, Vec2(-28, 28), robe});
    figure.Collar(sash, 0.06f, 0.045f);
    figure.Cover(Hips, {{robe, 0.015f, 0.97f}, {sash, 0.018f}});
    for (const Bone limb : {RightUpperArm, RightForearm, RightThigh, RightShin}) figure.Cover(limb, {{robe, 0.016f}});
    figure.Hands();
    figure.Shoes(Glossy(0x6a4226), Cloth(0x2a2018));
}
// clang-format on

}  // namespace

StationModel ModelOf(StationLook look) {
    // Indexed by the number of the StationLook, as StationNames is, so the enum and both lists
    // must keep one order. A look beyond the end makes at throw.
    static constexpr std::array Drawings{Terminal, Charge, Microphone, Contact, Statuette, Map, Repair, Bomb, Lever};
    // Runs the whole drawing for each part and keeps just the builder that the member pointer
    // selects. A drawing therefore has to give the same result on every run, or its parts would no
    // longer match.
    const auto part = [look](const char* name, MeshBuilder Drawing::*which) {
        return Model(fmt::format("{} {}", StationNames.at(int(look)), name), [=](MeshBuilder& mesh) {
            Drawing station;
            // Its top lies at y = 0 and the rest is sunk by Footing. It goes into body, so before
            // and after come without it.
            station.body.Box(
                {.at = {0, -Footing / 2, 0.2f}, .size = {4, Footing, 1.9f}, .bevel = 0.05f, .material = Iron});
            Drawings.at(int(look))(station);
            mesh.Add(station.*which);
        });
    };
    return {part("body", &Drawing::body), part("before", &Drawing::before), part("after", &Drawing::after)};
}

FigureLook ContactLook() {
    return {.name = "Contact", .dress = DressContact, .skinColor = 2};
}

// clang-format off
MeshPtr StopBayMesh(float length) {
    return Model(fmt::format("Stop bay {}", length), [=](MeshBuilder& mesh) {
        mesh.Box({.at = {length / 2, 0, 0}, .size = {0.16f, 0.07f, 2.8f}, .material = CyanLamp}).MirrorX();
        // Four dashes of a sixth and three gaps of a ninth fill the length exactly. For a length
        // of 9, dashes of 1.5 stand 2.5 apart, from -4.5 to 4.5.
        mesh.Box({.at = {length / 12 - length / 2, 0, 1.32f}, .size = {length / 6, 0.07f, 0.16f}, .material = CyanLamp}).Repeat(4, AxisX * (length * 5 / 18)).MirrorZ();
        mesh.Torus({.axis = AxisY, .radius = 0.8f, .thickness = 0.12f, .width = 0.07f, .material = CyanLamp, .sides = 20, .tubeSides = 4});
    });
}

MeshPtr JumpRingMesh() {
    return Model("Jump ring", [](MeshBuilder& mesh) {
        mesh.Torus({.axis = AxisX, .radius = 3.4f, .thickness = 0.16f, .material = CyanLamp, .sides = 32, .tubeSides = 4});
        // Six arcs of 36 degrees, one every 60, leave gaps of 24 between them.
        mesh.Torus({.axis = AxisX, .radius = 3.85f, .thickness = 0.3f, .arc = {0, 36}, .material = {White, 0, 0.8f}, .sides = 4, .tubeSides = 4}).RepeatAround(6, AxisX);
    });
}
// clang-format on

}  // namespace content
