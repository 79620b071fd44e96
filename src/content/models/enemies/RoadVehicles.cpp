/*
 * Builds the road vehicles, the train and its rails. A CarShape holds the proportions of one
 * vehicle; Car turns it into a body, a cabin, optional details and four wheels, and the public
 * functions pick the shape, the paint and the details. The details use fixed coordinates that fit
 * one shape, so a change to a shape's numbers must be followed there. Meshes are shared by name,
 * so shape and colours must follow from the name. Train and rails are built apart from CarShape.
 */
#include "content/models/enemies/RoadVehicles.h"

#include <fmt/format.h>

namespace content {
using namespace engine;
using namespace livery;
namespace {

/// The side view of a car, in metres from its middle and from the road.
struct CarShape {
    float length, width;
    float wheelRadius, axle;
    float belt, roof;  ///< the heights of the windows' lower edge and of the top
    Vec2 cabin, top;   ///< where the windows begin and end, at the belt and at the roof
    int windows;
};

// clang-format off
constexpr CarShape Saloon{4.5f, 1.8f, 0.36f, 1.38f, 0.94f, 1.44f, {-1.55f, 1.0f},  {-1.05f, 0.38f}, 2};
constexpr CarShape Coupe {4.7f, 1.9f, 0.39f, 1.45f, 0.96f, 1.36f, {-1.85f, 0.55f}, {-0.9f, 0.0f},   1};
constexpr CarShape Hatch {3.9f, 1.7f, 0.33f, 1.22f, 0.92f, 1.48f, {-1.85f, 0.95f}, {-1.45f, 0.25f}, 2};
constexpr CarShape Truck {4.8f, 1.9f, 0.47f, 1.5f,  1.28f, 1.9f,  {-2.3f, 1.05f},  {-2.15f, 0.6f},  3};
constexpr CarShape Van   {5.0f, 1.9f, 0.37f, 1.6f,  1.25f, 2.05f, {0.4f, 1.95f},   {0.4f, 1.3f},    1};
constexpr CarShape Bus   {9.5f, 2.1f, 0.48f, 3.0f,  1.5f,  2.75f, {-4.7f, 4.65f},  {-4.6f, 4.45f},  7};
// clang-format on

constexpr float CarriageLength = 14;

void AddBody(MeshBuilder& mesh, const CarShape& car, Color paint) {
    const float end = car.length / 2, side = car.width / 2, sill = 0.7f * car.wheelRadius,
                arch = car.wheelRadius + 0.07f;
    // The outline runs forward along the underside, over both wheel arches, and back along the
    // top. Each arc goes from 194 to -14 degrees, a little more than a half circle, so that it
    // ends near the sill: for the saloon at 0.36 - 0.43 * 0.24 = 0.26, with the sill at 0.25. The
    // cap at end - 0.3 keeps the bonnet's edge behind the nose. Only the bus reaches it: its cabin
    // ends at 4.65, but 4.45 is taken.
    const Outline profile = Joined({
        {{-end + 0.1f, sill + 0.08f}},
        Arc({-car.axle, car.wheelRadius}, arch, 194, -14, 7),
        Arc({car.axle, car.wheelRadius}, arch, 194, -14, 7),
        {{end - 0.06f, sill},
         {end, car.belt - 0.34f},
         {end - 0.1f, car.belt - 0.13f},
         {std::min(car.cabin.y, end - 0.3f), car.belt}},
        {{-end + 0.06f, car.belt}, {-end, car.belt - 0.25f}},
    });
    mesh.Extrude({.outline = profile, .depth = car.width, .bevel = 0.045f, .material = paint})
        .Gradient(White.Shaded(0.75f), White);
    // The arches go through the whole width, and this dark block stops most of the view from one
    // side to the other. It ends 0.3 m inside the body's side, while the tyres reach 0.26 m in, so
    // they turn clear of it.
    mesh.Box({.at = {0, sill + 0.25f, 0}, .size = {car.length - 0.5f, 0.5f, car.width - 0.6f}, .material = Rubber});
    mesh.Box(
        {.at = {0, sill + 0.03f, 0}, .size = {2 * (car.axle - arch), 0.1f, car.width + 0.03f}, .material = Rubber});
    mesh.Box({.at = {end - 0.08f, sill + 0.14f, 0},
              .size = {0.26f, 0.2f, car.width + 0.02f},
              .bevel = 0.05f,
              .material = Gunmetal})
        .MirrorX();
    mesh.Box({.at = {end - 0.05f, car.belt - 0.28f, 0}, .size = {0.12f, 0.17f, 0.8f}, .material = Rubber});
    mesh.Box({.at = {end - 0.1f, car.belt - 0.27f, side - 0.22f},
              .size = {0.22f, 0.13f, 0.46f},
              .bevel = 0.03f,
              .material = WhiteLamp})
        .MirrorZ();
    mesh.Box({.at = {-end + 0.07f, car.belt - 0.19f, side - 0.24f},
              .size = {0.18f, 0.13f, 0.5f},
              .bevel = 0.02f,
              .material = RedLamp})
        .MirrorZ();
    mesh.Box({.at = {-end, car.belt - 0.3f, 0}, .size = {0.04f, 0.13f, 0.4f}, .material = Chalk});
    mesh.Box({.at = {car.cabin.y - 0.25f, car.belt + 0.08f, side + 0.02f},
              .size = {0.09f, 0.11f, 0.2f},
              .bevel = 0.02f,
              .material = paint})
        .MirrorZ();
    mesh.Box(
        {.at = {car.top.y - 0.5f, car.belt - 0.12f, 0}, .size = {0.16f, 0.03f, car.width + 0.04f}, .material = Steel});
}

// The glass is one skin from the belt to the roof. The painted roof and pillars lie over it and
// divide it into windows. The cabin narrows by 0.12 m on each side towards the top, and the
// pillars lean with it.
void AddCabin(MeshBuilder& mesh, const CarShape& car, Color paint) {
    const float low = car.width / 2 - 0.09f, high = low - 0.12f;
    const auto ring = [](Vec2 span, float y, float side) {
        return std::vector<Vec3>{{span.x, y, -side}, {span.y, y, -side}, {span.y, y, side}, {span.x, y, side}};
    };
    mesh.Skin({.rings = {ring(car.cabin, car.belt, low), ring(car.top, car.roof - 0.03f, high)}, .material = Glass})
        .Flat()
        .Gradient(White, White.Shaded(1.9f));
    mesh.Box({.at = {(car.top.x + car.top.y) / 2, car.roof - 0.02f, 0},
              .size = {car.top.y - car.top.x + 0.12f, 0.09f, 2 * high + 0.09f},
              .bevel = 0.035f,
              .material = paint});
    // A row of n windows needs n + 1 pillars, hence the <=. Two windows put them at shares 0, 0.5
    // and 1, for the saloon at x = -1.55, -0.275 and 1 on the belt. The cast keeps the division
    // from rounding to whole numbers, and `windows` must be at least 1. The rearmost pillar is
    // nearly twice as wide as the others.
    for (int i = 0; i <= car.windows; ++i) {
        const float share = static_cast<float>(i) / car.windows;
        mesh.Beam({.from = {Lerp(car.cabin.x, car.cabin.y, share), car.belt - 0.02f, low},
                   .to = {Lerp(car.top.x, car.top.y, share), car.roof - 0.03f, high},
                   .size = {0.08f, i == 0 ? 0.17f : 0.09f},
                   .material = paint})
            .MirrorZ();
    }
}

using Details = std::function<void(MeshBuilder&)>;

// `name` is the key of the shared meshes. A second call with the same name but another shape or
// paint would get the meshes of the first, so callers put into the name whatever varies. An empty
// `details` adds no part.
Machine Car(const std::string& name, const CarShape& car, Color paint, Color roofPaint, const Details& details = {}) {
    Machine machine{.size = {car.length, car.roof, car.width}};
    machine.parts.push_back({MachineMesh(name, [=](MeshBuilder& mesh) { AddBody(mesh, car, paint); })});
    machine.parts.push_back({MachineMesh(name + " cabin", [=](MeshBuilder& mesh) { AddCabin(mesh, car, roofPaint); })});
    if (details) machine.parts.push_back({MachineMesh(name + " details", details)});
    for (const float x : {-car.axle, car.axle}) {
        for (const float side : {-1.f, 1.f}) {
            // The tyre is 0.28 m wide and its middle lies 0.12 m in, so it stands 0.02 m out of
            // the body.
            machine.parts.push_back(
                WheelPart({x, car.wheelRadius, side * (car.width / 2 - 0.12f)}, car.wheelRadius, 0.28f));
        }
    }
    return machine;
}

// Stands 0.16 m ahead of the car's front. `car` must be the shape that the machine itself is built
// from, or the bar floats in front or sinks into the body.
void AddBullBar(MeshBuilder& mesh, const CarShape& car) {
    const float x = car.length / 2 + 0.16f;
    mesh.Tube({.from = {x - 0.1f, 0.35f, -0.6f},
               .via = {{x, 1, -0.6f}, {x, 1, 0.6f}},
               .to = {x - 0.1f, 0.35f, 0.6f},
               .radius = 0.05f,
               .bend = 0.15f,
               .material = Steel,
               .sides = 6});
    mesh.Tube({.from = {x, 0.62f, -0.9f}, .to = {x, 0.62f, 0.9f}, .radius = 0.06f, .material = Steel, .sides = 6});
}

void GangDetails(MeshBuilder& mesh) {
    AddBullBar(mesh, Coupe);
    // Four spikes, at z = -0.75, -0.25, 0.25 and 0.75. They begin at the bull bar, which for the
    // coupe is at 4.7 / 2 + 0.16 = 2.51.
    mesh.Tube({.from = {2.5f, 0.62f, -0.75f},
               .to = {2.78f, 0.62f, -0.75f},
               .radius = 0.06f,
               .endRadius = 0,
               .material = Steel,
               .sides = 5})
        .Repeat(4, AxisZ * 0.5f);
    mesh.Box({.at = {1.3f, 1, 0}, .size = {0.55f, 0.26f, 0.45f}, .bevel = 0.04f, .material = Steel});
    mesh.Tube({.from = {1.2f, 1.17f, -0.13f},
               .to = {1.65f, 1.17f, -0.13f},
               .radius = 0.065f,
               .material = Hostile,
               .sides = 6})
        .Repeat(3, AxisZ * 0.13f);
    mesh.Box({.at = {-2.2f, 1.25f, 0}, .size = {0.4f, 0.05f, 1.9f}, .turn = {0, 0, -10}, .material = Rubber});
    mesh.Beam({.from = {-2.05f, 0.94f, 0.6f}, .to = {-2.2f, 1.24f, 0.6f}, .size = {0.05f, 0.16f}, .material = Rubber})
        .MirrorZ();
    mesh.Tube({.from = {0.9f, 0.3f, 1}, .to = {-0.85f, 0.3f, 1}, .radius = 0.06f, .material = Steel, .sides = 6})
        .MirrorZ();
    const Outline flames{{0.95f, 0.42f},  {0.95f, 0.84f}, {-0.5f, 0.86f}, {0.2f, 0.73f},
                         {-0.95f, 0.66f}, {0.1f, 0.57f},  {-0.55f, 0.44f}};
    mesh.Extrude({.outline = flames, .depth = Coupe.width + 0.02f, .material = Hazard});
}

void PoliceDetails(MeshBuilder& mesh) {
    AddBullBar(mesh, Saloon);
    // The white panel, the blue band and the star run right through the car and are wider than it
    // by 0.016, 0.024 and 0.04 m, so each lies over the one before. With equal widths their faces
    // would share a plane and flicker.
    mesh.Box({.at = {0, 0.62f, 0}, .size = {1.8f, 0.54f, Saloon.width + 0.016f}, .material = Chalk});
    mesh.Box({.at = {0, 0.6f, 0}, .size = {1.8f, 0.12f, Saloon.width + 0.024f}, .material = Rgb(0x2458c8)});
    mesh.Extrude({.at = {0.3f, 0.6f, 0},
                  .outline = Star(0.1f, 0.2f, 6),
                  .depth = Saloon.width + 0.04f,
                  .material = Rgb(0xf0c040)});
    mesh.Box(
        {.at = PoliceBeaconPlace + AxisZ * 0.3f, .size = {0.22f, 0.15f, 0.56f}, .bevel = 0.04f, .material = Hostile});
    mesh.Box({.at = PoliceBeaconPlace - AxisZ * 0.3f,
              .size = {0.22f, 0.15f, 0.56f},
              .bevel = 0.04f,
              .material = Rgb(0x2458c8)});
    // This ring lies over `mount` in PoliceCar. Both have x = -0.5 and must move together.
    mesh.Torus({.at = {-0.5f, 1.48f, 0},
                .axis = AxisY,
                .radius = 0.36f,
                .thickness = 0.08f,
                .material = Gunmetal,
                .sides = 10,
                .tubeSides = 4});
}

void GetawayDetails(MeshBuilder& mesh) {
    AddBullBar(mesh, Truck);
    mesh.Tube({.from = {-2.38f, 1.05f, 0}, .to = {-2.64f, 1.05f, 0}, .radius = 0.4f, .material = Rubber, .sides = 12});
    mesh.Tube({.from = {-2.6f, 1.05f, 0}, .to = {-2.66f, 1.05f, 0}, .radius = 0.22f, .material = Steel});
    mesh.Box({.at = {0, 1.02f, 0}, .size = {1.8f, 0.14f, Truck.width + 0.02f}, .material = Hostile});
    mesh.Tube({.from = {-2, 1.92f, 0.66f},
               .via = {{-2, 2.12f, 0.66f}, {0.3f, 2.12f, 0.66f}},
               .to = {0.45f, 1.92f, 0.66f},
               .radius = 0.03f,
               .material = Rubber,
               .sides = 5,
               .steps = 1})
        .MirrorZ();
    mesh.Box({.at = {-1.35f, 2.17f, 0}, .size = {1, 0.46f, 1.05f}, .bevel = 0.04f, .material = Rgb(0x5a6638)});
    mesh.Box({.at = {-0.35f, 2.1f, 0.1f}, .size = {0.7f, 0.32f, 0.8f}, .bevel = 0.04f, .material = Rgb(0x8a5a30)});
}

// A carriage runs from x = 0 back to -14, and `middle` is the plane at -7 about which the far end
// is mirrored. The outline is drawn across the train, so the extrusion is turned by -90 degrees to
// lay its depth along x.
void AddCarriage(MeshBuilder& mesh) {
    const float middle = -CarriageLength / 2;
    const Outline section{{-1.3f, 0.6f}, {1.3f, 0.6f},  {1.42f, 1.5f}, {1.3f, 3},
                          {0.8f, 3.4f},  {-0.8f, 3.4f}, {-1.3f, 3},    {-1.42f, 1.5f}};
    mesh.Extrude({.at = AxisX * middle,
                  .outline = section,
                  .depth = CarriageLength - 0.5f,
                  .bevel = 0.15f,
                  .turn = {0, -90, 0},
                  .material = Rgb(0xc8ced6)});
    mesh.Box({.at = {middle, 1.45f, 0}, .size = {CarriageLength - 0.44f, 0.4f, 2.88f}, .material = Hostile});
    mesh.Box({.at = {-1.9f, 2.35f, 0}, .size = {1.3f, 0.8f, 2.8f}, .material = Surface(Rgb(0xffe2a0), 0, 0.7f)})
        .Repeat(6, -AxisX * 2.04f);
    // The shell is 0.5 m shorter than the carriage. This block has the full length and so bridges
    // the gap to the next one.
    mesh.Box({.at = {middle, 1.9f, 0}, .size = {CarriageLength, 2.3f, 1.6f}, .material = Rubber});
    mesh.Box({.at = {-3.5f, 3.5f, 0}, .size = {2.4f, 0.3f, 1.2f}, .bevel = 0.08f, .material = Armour}).MirrorX(middle);
    mesh.Box({.at = {-2.6f, 0.5f, 0}, .size = {2.8f, 0.4f, 2}, .material = Gunmetal}).MirrorX(middle);
    mesh.Tube({.from = {-1.8f, 0.4f, -1.05f}, .to = {-1.8f, 0.4f, 1.05f}, .radius = 0.4f, .material = Rubber})
        .Repeat(2, -AxisX * 1.6f)
        .MirrorX(middle);
}

void AddDriversCab(MeshBuilder& mesh) {
    mesh.Box({.at = {0, 1.95f, 0},
              .size = {0.9f, 2.7f, 2.6f},
              .bevel = 0.15f,
              .taper = {0.4f, 0.85f},
              .lean = {-0.27f, 0},
              .material = Hostile});
    mesh.Box({.at = {0.06f, 2.5f, 0}, .size = {0.2f, 1, 1.9f}, .turn = {0, 0, 11}, .material = Glass});
    mesh.Ellipsoid({.at = {0.33f, 1.25f, 0.8f}, .size = {0.2f, 0.36f, 0.36f}, .material = WhiteLamp, .sides = 8})
        .MirrorZ();
}

}  // namespace

Machine GangCar() {
    return Car("Gang car", Coupe, Rgb(0x7a1c8c), Rubber, GangDetails);
}

Machine PoliceCar() {
    Machine car = Car("Police car", Saloon, Rgb(0x1c2840), Chalk, PoliceDetails);
    car.mount = {-0.5f, 0.52f, 0};
    return car;
}

Machine GetawayTruck() {
    return Car("Getaway truck", Truck, Rgb(0x30343a), Rgb(0x30343a), GetawayDetails);
}

Machine TrafficVehicle(TrafficKind kind, int paint) {
    constexpr std::array Paints{Rgb(0x3a78c0), Rgb(0xe8e4da), Rgb(0x3c9468), Rgb(0x8c96a4), Rgb(0x58b0c0)};
    constexpr Color Yellow = Rgb(0xf4c020);
    // Negative numbers count too: -7 gives 7 % 5 = 2, the third paint.
    const size_t index = std::abs(paint) % Paints.size();
    const Color color = Paints[index];
    // The name carries the index, so that each paint has its own meshes. TrafficNames is read by
    // the number of the kind and must keep the order of the enum.
    const std::string name = fmt::format("{} {}", TrafficNames[static_cast<size_t>(kind)], index);
    switch (kind) {
        // Odd indices give a saloon and even ones a hatchback. The index in the name covers this
        // choice as well.
        case TrafficKind::Car: return Car(name, index % 2 ? Saloon : Hatch, color, color);
        case TrafficKind::Bus: return Car(name, Bus, color, Chalk);
        case TrafficKind::Taxi:
            return Car("Taxi", Saloon, Yellow, Yellow, [](MeshBuilder& mesh) {
                mesh.Box(
                    {.at = {-0.3f, 1.55f, 0}, .size = {0.45f, 0.16f, 0.2f}, .bevel = 0.03f, .material = WhiteLamp});
                mesh.Box({.at = {-0.8f, 0.68f, 0}, .size = {0.11f, 0.11f, Saloon.width + 0.02f}, .material = Rubber})
                    .Repeat(8, AxisX * 0.22f);
            });
        case TrafficKind::Van:
            return Car(name, Van, color, color, [color](MeshBuilder& mesh) {
                mesh.Box({.at = {-1.04f, 1.75f, 0},
                          .size = {2.9f, 1.2f, Van.width + 0.06f},
                          .bevel = 0.06f,
                          .material = Chalk});
                mesh.Box({.at = {-1.04f, 1.75f, 0},
                          .size = {2.2f, 0.36f, Van.width + 0.08f},
                          .material = color.Shaded(0.7f)});
            });
    }
    return {};
}

Machine Train(int carriages) {
    // The carriages share one mesh. Number i starts at -(0.4 + 14 * i), so three start at -0.4,
    // -14.4 and -28.4. With none, only the cab is left.
    Machine train{.parts = {{MachineMesh("Driver's cab", AddDriversCab), -AxisX * 0.4f}},
                  .size = {carriages * CarriageLength, 3.4f, 2.8f}};
    for (int i = 0; i < carriages; ++i) {
        train.parts.push_back({MachineMesh("Carriage", AddCarriage), -AxisX * (0.4f + i * CarriageLength)});
    }
    return train;
}

MeshPtr RailsMesh() {
    return MachineMesh("Rails", [](MeshBuilder& mesh) {
        mesh.Box({.at = {10, -0.05f, 0.8f}, .size = {20, 0.14f, 0.1f}, .material = Steel}).MirrorZ();
        // Sixteen sleepers 1.25 m apart take up exactly 20 m, so the spacing goes on unbroken when
        // another piece is laid 20 m further: the last is at 19.35 and the next at 20.6.
        mesh.Box({.at = {0.6f, -0.15f, 0}, .size = {0.3f, 0.1f, 2.5f}, .material = Rgb(0x4a3a2c)})
            .Repeat(16, AxisX * 1.25f);
        mesh.Box({.at = {10, -0.6f, 0}, .size = {20, 0.84f, 3.6f}, .material = Rgb(0x6e6a64)});
        mesh.Box({.at = {10, -16, 0}, .size = {1.2f, 30, 2.4f}, .material = Concrete});
    });
}

}  // namespace content
