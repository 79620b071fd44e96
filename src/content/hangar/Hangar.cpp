/*
 * Assembles the hangar as a tree of objects: surroundings, floor, twelve bays in a ring,
 * turntable, weapons, cameras and lights. Meshes come from the building functions in Furniture.h
 * and are shared by name. Positions are given relative to a bay or stand, so the ring's turning
 * carries everything in a bay along. AddHangar runs the steps in order, since later ones look up
 * bays by name, and returns references to the objects that its caller goes on to use.
 */
#include "content/hangar/Hangar.h"

#include "content/hangar/Furniture.h"
#include "content/hangar/Stands.h"
#include "content/models/weapons/WeaponModel.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "game/basecamp/BasecampCameraManager.h"
#include "game/basecamp/BasecampWeaponsManager.h"
#include "game/basecamp/CameraOrbit.h"

namespace content {
using namespace engine;

namespace {

// The name serves both as the object's name and as the key of the shared mesh, so entries with one
// name must have the same builder.
struct Fixture {
    const char* name;
    void (*build)(MeshBuilder&);
};

/// Clockwise from behind the turntable, as the garage first shows it.
constexpr Fixture BayFixtures[hangar::Bays]{
    {"Door", hangar::BlastDoor}, {"Workshop", hangar::Workshop}, {"Tyres", hangar::TyreRack},
    {"Armory", hangar::Armory},  {"Stores", hangar::Stores},     {"Wardrobe", hangar::Wardrobe},
    {"Door", hangar::BlastDoor}, {"Fuel", hangar::FuelDepot},    {"Tyres", hangar::TyreRack},
    {"Stores", hangar::Stores},  {"Servers", hangar::Servers},   {"Control", hangar::ControlRoom},
};

constexpr Atmosphere Air{.zenith = Rgb(0x6f9bd0),
                         .horizon = Rgb(0x14274a),
                         .skyFill = Rgb(0xa9bbdc),
                         .groundBounce = Rgb(0x74809c),
                         .fogStart = 7,
                         .fogEnd = 48,
                         .clouds = 0,
                         .sunSize = 0};
/// Stands in for the lamps in the dome, which therefore casts no shadow.
constexpr Sunlight KeyLight{
    .direction = {0.14f, -0.94f, 0.3f}, .color = Rgb(0xfff0dc), .intensity = 0.85f, .shadowRange = 4};

Object& AddFixture(Object& parent, const Fixture& fixture, bool shaded, const Material& material = {}) {
    // Bays of the same name, such as the two doors, share one mesh. The key leaves out `shaded`,
    // so a name has to be used with one value of it. The capture copies the fixture, which may be
    // a temporary.
    const MeshPtr mesh = Resources<const Mesh>::Share(std::string("Hangar/") + fixture.name, [=] {
        MeshBuilder builder;
        fixture.build(builder);
        return shaded ? builder.BuildShaded({.strength = 0.35f, .reach = 0.6f, .ground = 0}) : builder.Build();
    });
    Object& object = parent.CreateChild(fixture.name);
    AddMesh(object, mesh, {MakeMaterial(material)})._castsShadow = false;
    return object;
}

void AddBays(Object& hall) {
    for (int i = 0; i < hangar::Bays; ++i) {
        // Twelve bays make steps of 30 degrees. The same turn places the bay at the wall and
        // rotates it, so that its -z points to the middle of the hall.
        const Quat turn = Euler(0, i * 360.f / hangar::Bays, 0);
        const Pose pose{turn * AxisZ * hangar::Radius, turn};
        Object& shell = AddFixture(hall, {"Shell", hangar::Shell}, false).SetLocalPose(pose);
        shell.Get<MeshRenderer>()->_receivesShadow = false;
        shell.CreateChild("Lamp", {0, hangar::GalleryHeight - 0.3f, -0.9f}).Add<Halo>(Rgb(0xbfe4ff, 0.22f), 1.3f);
        AddFixture(hall, BayFixtures[i], true).SetLocalPose(pose);
    }
}

void HangWeapons(Object& armory) {
    const char* const racks[2][3]{{"weapon_rifle_4", "weapon_shotgun_2", "weapon_submachine_3"},
                                  {"weapon_launcher_2", "weapon_rifle_8", "weapon_submachine_6"}};
    for (int side = 0; side < 2; ++side) {
        for (int row = 0; row < 3; ++row) {
            Object& hook = armory.CreateChild("Hook", {side ? 1.72f : -1.72f, 2.65f - 0.6f * row, -0.28f});
            Object& weapon = hook.SetLocalScale(Vec3(1.25f)).CreateChild("Weapon");
            // Shifting the model by its bounds' centre puts its middle on the hook, wherever its
            // own origin is. The scale is on the hook, so it enlarges the shift as well and the
            // weapon stays centred.
            weapon.SetLocalPosition(-DressWeapon(racks[side][row], weapon).bounds.Center());
        }
    }
}

// Both points are in the station's coordinates. The target is converted because LookAt is given a
// world position.
Object& AddSpot(Object& station, std::string name, Vec3 eye, Vec3 target) {
    Object& spot = station.CreateChild(std::move(name), eye);
    spot.LookAt(station.TransformPoint(target));
    return spot;
}

/// How much further back a camera stands on a 4:3 screen than on a wide one, reaching `most` at 4:3.
float BackOnNarrowScreens(float most) {
    // The canvas width runs from 960 at 4:3 to 1200: with `most` at 1.3, a width of 1080 gives
    // 1.15. It is read once, while the cameras are being made.
    return glm::mix(most, 1.f, InverseLerp(960, 1200, Canvas::Size().x));
}

KQ::BasecampCameraManager& AddCameras(Object& turntable, Object& bench, Object& riderStand) {
    constexpr Vec3 BikeMiddle{0, 0.58f, 0};
    // On a narrow screen it stands further back, so that the bike fits between the side panels.
    const float back = BackOnNarrowScreens(1.3f);
    // Only the offset from the bike is scaled, so the camera moves back along its line of sight
    // and keeps its angle.
    Object& eye = AddSpot(turntable, "Camera", BikeMiddle + Vec3(1.1f, 0.72f, -2.65f) * back, BikeMiddle);
    Camera& camera = eye.Add<Camera>();
    camera._fieldOfView = KQ::BasecampWeaponsManager::NormalField;
    camera._nearClip = 0.2f;
    camera._farClip = 60;
    camera._focusDistance = 3;

    // Whatever side of an item is looked at is the lit one.
    AddLight(eye.CreateChild("Fill", {-0.7f, 0.7f, 0.2f}), {.color = Rgb(0xfff0dc), .intensity = 0.95f, .range = 6.5f});

    auto& orbit = eye.Add<KQ::CameraOrbit>();
    orbit.target = turntable.CreateChild("OrbitTarget", BikeMiddle);
    // The starting distance is about 2.96, or 3.85 at 4:3, so both lie within these limits.
    orbit.minDistance = 2;
    orbit.maxDistance = 6;
    orbit.yMinLimit = 0;
    orbit.yMaxLimit = 50;
    orbit.xSpeed = 60;
    orbit.ySpeed = 60;

    auto& cameras = eye.Add<KQ::BasecampCameraManager>();
    cameras._cam = eye;
    cameras._camScript = camera;
    cameras._cameraOrbit = orbit;
    cameras._spotBike = AddSpot(turntable, "MapSpot", {2.4f, 1.7f, -4.6f}, {0, 1, 0});
    cameras._spotSkill = AddSpot(turntable, "SkillSpot", {-3, 1.8f, 5}, {-6, 2, 10.4f});
    cameras._spotEquipment = AddSpot(bench, "BenchSpot", {0, 0.72f, -1.9f}, {0, WeaponHeight - 0.04f, 0});
    // Near enough that the wardrobe fills the picture, less so on a narrow screen, where the rider would.
    cameras._spotCloth =
        AddSpot(riderStand, "RiderSpot", Vec3(0, 1.2f, -2.75f * BackOnNarrowScreens(1.15f)), {0, 0.9f, 0});
    return cameras;
}

}  // namespace

Hangar AddHangar() {
    Object& hall = Object::Create("Hangar");
    AddEnvironment(hall, Air, KeyLight);
    AddFixture(hall, {"Floor", hangar::Floor}, false, {.grain = 0.15f});
    AddBays(hall);

    // The reference is to the Top child, not the fixture: what is put on it starts at the
    // turntable's upper surface.
    Object& turntable =
        AddFixture(hall, {"Turntable", hangar::Turntable}, false).CreateChild("Top", {0, hangar::TurntableHeight, 0});
    // Found by the names in BayFixtures, so AddBays must have run, and renaming Armory or Wardrobe
    // there means changing the lookups here.
    Object& armory = *hall.FindChild("Armory");
    HangWeapons(armory);
    // As a child of the bay it takes on the bay's turn, which lets BenchTop be given in bay
    // coordinates.
    Object& bench = armory.CreateChild("Bench", hangar::BenchTop);
    Object& riderStand = hall.FindChild("Wardrobe")->CreateChild("RiderStand", hangar::PlinthTop);

    Light& benchLight = AddLight(bench.CreateChild("Lamp", {0.3f, 1.1f, -1.1f}),
                                 {.color = KQ::BasecampWeaponsManager::NormalLight, .intensity = 1.5f, .range = 3.6f});
    return {AddCameras(turntable, bench, riderStand), turntable, bench, riderStand, benchLight};
}

}  // namespace content
