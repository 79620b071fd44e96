/*
 * Builds small stage scenes for the tutorial pictures and registers them by path. The helpers at
 * the top each add one ingredient, such as a road, an arrow, a flash or streaks of bullets, and
 * the scene functions combine these with models and the riding agent. The Lessons table ties a
 * picture name to a scene function, which runs only when that picture is photographed. Coordinates
 * are in stage space, with the road's surface at y = 0 and the ride along +x, so props do not
 * follow the bike when its place or pitch changes.
 */
#include "content/models/course/CourseModels.h"
#include "content/models/enemies/Installations.h"
#include "content/models/enemies/RoadVehicles.h"
#include "content/models/enemies/WarMachines.h"
#include "content/models/traps/ObstacleModels.h"
#include "content/models/traps/StationModels.h"
#include "content/pictures/Cast.h"
#include "content/pictures/Pictures.h"
#include "content/pictures/Studio.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;

namespace {

constexpr PixelSize LessonSize{528, 384};
constexpr Surface Advice{ObjectiveCyan, 0, 1};
constexpr Surface Flame{Rgb(0xff8a1e), 0, 1};
constexpr Surface Tracer{Rgb(0xffe27a), 0, 1};
constexpr float Wheelie = 32;  ///< degrees

/// A model of a stretch of road, cut out of the land.
void AddRoad(Object& stage, float from, float to, float width = 2.8f) {
    AddShape(stage, [=](MeshBuilder& mesh) {
        // Each box is centred half its height below the top it needs: the road fills y from -0.12
        // to 0, and the earth below it reaches -0.52. The earth is 5 cm narrower on each side, so
        // the road overhangs it.
        const float middle = (from + to) / 2, length = to - from;
        mesh.Box({.at = {middle, -0.06f, 0}, .size = {length, 0.12f, width}, .material = Rgb(0x7d8594)});
        mesh.Box({.at = {middle, -0.32f, 0}, .size = {length - 0.1f, 0.4f, width - 0.1f}, .material = Rgb(0x9a6f48)});
        // One dash for each whole metre, the fraction being dropped: a road from -2.2 to 2.2 is
        // 4.4 long and gets 4 dashes, the first centred at -1.7.
        mesh.Box({.at = {from + 0.5f, 0, width / 2 - 0.2f}, .size = {0.6f, 0.02f, 0.1f}, .material = White})
            .Repeat(static_cast<int>(length), AxisX)
            .MirrorZ();
    });
}

/// Bends through `via`, if that is not on the straight way.
void AddArrow(Object& stage, Vec3 from, Vec3 via, Vec3 to) {
    AddShape(stage, [=](MeshBuilder& mesh) {
        mesh.Tube({.from = from, .via = {via}, .to = to, .radius = 0.05f, .material = Advice, .steps = 6});
        // The head adds 0.4 beyond `to` and points along the last leg, from `via` to `to`. These
        // two must differ, or there is no direction to normalize.
        mesh.Tube({.from = to,
                   .to = to + 0.4f * glm::normalize(to - via),
                   .radius = 0.17f,
                   .endRadius = 0,
                   .material = Advice});
    });
}

void AddFlash(Object& stage, Vec3 at, float radius) {
    AddShape(stage, [=](MeshBuilder& mesh) {
        // The inner star is smaller but thicker, 0.05 against 0.02, so it stands out of both faces
        // of the outer one.
        mesh.Extrude({.at = at, .outline = Star(0.4f * radius, radius, 8), .depth = 0.02f, .material = Flame});
        mesh.Extrude({.at = at, .outline = Star(0.25f * radius, 0.6f * radius, 8), .depth = 0.05f, .material = Tracer});
    });
}

void AddJet(Object& stage, Vec3 nozzle, Vec3 tip, float radius) {
    AddShape(stage, [=](MeshBuilder& mesh) {
        // The flame swells from a third of its radius to the full radius over the first quarter of
        // its length, then tapers to a point at `tip`.
        const Vec3 widest = Lerp(nozzle, tip, 0.25f);
        mesh.Tube({.from = nozzle, .to = widest, .radius = radius / 3, .endRadius = radius, .material = Tracer});
        mesh.Tube({.from = widest, .to = tip, .radius = radius, .endRadius = 0, .material = Flame});
    });
}

void AddBullets(Object& stage, Vec3 from, Vec3 to) {
    constexpr int Streaks = 3;
    // Each streak fills 0.6 of its step, which leaves gaps between them. Over a distance of 3 they
    // cover 0 to 0.6, 1 to 1.6 and 2 to 2.6, so the last one stops short of `to`. The thick end
    // leads.
    const Vec3 step = (to - from) / static_cast<float>(Streaks);
    AddShape(stage, [=](MeshBuilder& mesh) {
        mesh.Tube({.from = from, .to = from + 0.6f * step, .radius = 0.005f, .endRadius = 0.035f, .material = Tracer})
            .Repeat(Streaks, step);
    });
}

void Balance(Object& stage) {
    AddRoad(stage, -2.2f, 2.2f, 2);
    // The bike hangs 0.6 above the road, as in a jump, and the two arrows curve down behind and
    // ahead of it for the two ways it can tip.
    AddRidingAgent(stage, {.at = {-0.6f, 0.6f, 0}, .pitch = 20});
    AddArrow(stage, {-0.6f, 2.9f, 0}, {-1.5f, 2.4f, 0}, {-1.85f, 1.6f, 0});
    AddArrow(stage, {0.5f, 2.9f, 0}, {1.5f, 2.4f, 0}, {1.85f, 1.6f, 0});
}

void Boost(Object& stage) {
    AddRoad(stage, -2.2f, 2.2f, 2);
    AddRidingAgent(stage, {.pitch = 14});
    // The nozzle point is fitted by eye to a bike at the origin pitched by 14 degrees; change
    // either and the jet has to be moved too.
    AddJet(stage, {-0.25f, 0.76f, -0.15f}, {-2.3f, 0.45f, -0.15f}, 0.24f);
    AddProp(stage, PickupMesh(KQ::PickupItem::ItemType::nitro), {-1.3f, 1.75f, 0}).SetLocalScale(Vec3(1.2f));
}

void Obstacle(Object& stage) {
    AddRoad(stage, -1, 3.8f, 3.4f);
    AddRidingAgent(stage, {.pitch = Wheelie});
    AddProp(stage, ModelOf(Breakable::Crates).whole, {2.8f, 0, 0.3f}).SetLocalScale(Vec3(0.7f));
    // The arrow climbs and leans back above the raised front wheel, short of the crates.
    AddArrow(stage, {1.7f, 1.7f, -0.4f}, {1.55f, 2.2f, -0.4f}, {1.15f, 2.55f, -0.4f});
}

void Chase(Object& stage) {
    AddRoad(stage, -4.6f, 2.2f, 4);
    AddMachine(stage, GangCar(), {-2.3f, 0, 0.8f});
    // The car and the bike keep to opposite sides of a road widened to 4, at z = 0.8 and -1.2, so
    // that neither hides the other.
    AddRidingAgent(stage, {.at = {0.3f, 0, -1.2f}, .pitch = Wheelie});
}

void Dodge(Object& stage) {
    AddRoad(stage, -4.6f, 2.2f, 4);
    AddMachine(stage, PoliceCar(), {-2.3f, 0, 0.8f});
    AddFlash(stage, {-2.2f, 2.1f, 0.4f}, 0.6f);
    // The layout is that of Chase; the streaks start beside the flash above the car and pass the
    // bike at head height or higher.
    AddBullets(stage, {-1.6f, 2.15f, 0.3f}, {2, 2.6f, -0.6f});
    AddRidingAgent(stage, {.at = {0.3f, 0, -1.2f}, .pitch = Wheelie});
}

void CatchTrain(Object& stage) {
    AddRoad(stage, -3.6f, 3.6f, 5);
    AddMachine(stage, Train(1), {1, 0, 1.2f}).SetLocalScale(Vec3(0.6f));
    AddRidingAgent(stage, {.at = {1, 0, -1.5f}, .pitch = Wheelie});
}

// One point serves as the aim, the end of the streaks and the place of the flash. The flash is
// pulled 0.3 towards -z, the side the pictures are taken from, so that the target does not swallow
// it. The streaks' start is fixed, and matches a level bike at the origin.
void ShootAt(Object& stage, Vec3 target) {
    AddRoad(stage, -0.8f, 4.8f);
    AddRidingAgent(stage, {.aimsAt = target});
    AddBullets(stage, {1.6f, 1.5f, 0.2f}, target);
    AddFlash(stage, target - AxisZ * 0.3f, 0.45f);
}

void ShootTargets(Object& stage) {
    AddMachine(stage, StaticTarget(TargetKind::Board), {3.9f, 0, 0.8f}).SetLocalScale(Vec3(0.8f));
    ShootAt(stage, {3.8f, 1.6f, 0.6f});
}

void ShootBarrels(Object& stage) {
    for (const Vec3 at : {Vec3(3.6f, 0, 0.6f), Vec3(4.2f, 0, -0.5f)}) AddProp(stage, BarrelModel().whole, at);
    ShootAt(stage, {3.3f, 0.9f, 0.2f});
}

void Missile(Object& stage) {
    AddRoad(stage, -1.2f, 4, 2.4f);
    AddRidingAgent(stage, {.pitch = Wheelie});
    // The rocket flies back and down towards the rider. As the heading has length 1, the jet below
    // starts 0.5 behind the rocket's position and ends 1.9 behind it.
    const Vec3 rocket{2.7f, 1.7f, 0}, heading = glm::normalize(Vec3(-1, -0.9f, 0));
    AddProp(stage, RocketMesh(), rocket).SetLocalRotation(LookRotation(heading));
    AddJet(stage, rocket - 0.5f * heading, rocket - 1.9f * heading, 0.2f);
}

// The look is a template argument so that each version is a plain function that fits
// Lesson::stage, a pointer that cannot carry captured values.
template <StationLook Look>
void StopAt(Object& stage) {
    AddRoad(stage, -1, 4, 3.4f);
    AddRidingAgent(stage, {.at = {0, 0, -0.8f}});
    const StationModel station = ModelOf(Look);
    // A station may lack one of the two meshes; the null test skips it. Those present share one
    // place.
    for (const MeshPtr& mesh : {station.body, station.after}) {
        if (mesh) AddProp(stage, mesh, {2.6f, 0, 0.7f});
    }
}

struct Lesson {
    const char* name;
    void (*stage)(Object&);
};

constexpr Lesson Lessons[] = {
    {"tutoRacing_balanceBike", Balance},
    {"tutoRacing_booster", Boost},
    {"tutoRacing_obstacle", Obstacle},
    {"tutoRacing_avoidBackPush", Chase},
    {"tutoRacing_dodge", Dodge},
    {"tutoRacing_fire", ShootTargets},
    {"tutoRacing_fire2", ShootBarrels},
    {"tutoRacing_missile", Missile},
    {"tutoRacing_sabotage", StopAt<StationLook::Charge>},
    {"tutoRacing_hacking", StopAt<StationLook::Terminal>},
    {"tutoRacing_micro", StopAt<StationLook::Microphone>},
    {"help", CatchTrain},
};

}  // namespace

void RegisterLessonPictures() {
    const std::string folder = "Ui/Images/tutorial-illustration/";
    for (const Lesson& lesson : Lessons) {
        // Capturing the lesson by reference works because the table has static storage and
        // outlives the registered loader.
        Resources<const Texture>::Register(folder + lesson.name, [&lesson] {
            return PhotographInStudio(lesson.stage, {.size = LessonSize, .yaw = -18, .pitch = 14});
        });
    }
    Resources<const Texture>::Register(folder + "SpyGirlAssistant", [] {
        // The director faces +z, so the camera goes round to yaw -165 to see her face, where the
        // lessons use -18. The high zoom and the upward shift frame her head and shoulders.
        return PhotographInStudio([](Object& stage) { AddDirector(stage); },
                                  {.size = LessonSize, .yaw = -165, .pitch = 2, .zoom = 3.4f, .shift = {0, 0.345f}});
    });
}

}  // namespace content
