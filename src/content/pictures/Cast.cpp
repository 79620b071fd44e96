/*
 * Poses a rider on a bike and two standing women as motionless figures for pictures. The women
 * share one path: a coat description dresses the figure, a clip is added, and advancing the
 * animator by zero seconds applies it. The rider is posed in one such advance too, but through a
 * temporary callback that puts hands and feet on the bike. Callers get back the object to move or
 * extend: the figure itself, or the pivot at the bike's rear axle.
 */
#include "content/pictures/Cast.h"

#include "content/models/figure/Figure.h"
#include "content/models/figure/Heads.h"
#include "content/models/vehicles/Chassis.h"
#include "content/models/vehicles/VehicleModel.h"
#include "content/models/weapons/WeaponModel.h"
#include "engine/scene/Templates.h"
#include "game/bike/OutfitWearer.h"
#include "game/bike/RidingPose.h"

namespace content {
using namespace engine;
using enum Bone;

namespace {

struct Coat {
    Surface cloth;
    Surface blouse;
    Surface hair;
};

void DressInCoat(Tailor& figure, const Coat& coat) {
    const Surface black = Glossy(0x1c1e24);
    MakeHead(figure, coat.hair);
    AddHair(figure[Head], Gender::Female, coat.hair);
    AddQuiff(figure[Head], coat.hair);
    figure.Cover(Chest, {{coat.cloth, 0.012f}});
    figure.Sew(Chest, {{1.25f, 1.52f}, {-1, 1}, Vec2(-30, 30), coat.blouse, 0.003f});
    // The lapels are the coat's own cloth at 0.72 of its shade; in the same tone they would merge
    // with it.
    figure.Sew(Chest, {{1.22f, 1.48f}, {0, 5}, Vec2(26, 62), coat.cloth.Shaded(0.72f), 0.012f}).MirrorX();
    figure.Sew(Chest, {{1.3f, 1.335f}, {40, 56}, {}, Glossy(0x3fdcff).Glowing(), 0.014f});
    figure.Collar(coat.blouse, 0.05f, 0.024f);
    figure.Cover(Hips, {{coat.cloth, 0.016f, 0.99f}, {black, 0.016f, 1.03f}, {coat.cloth, 0.01f}});
    figure.Cover(RightUpperArm, {{coat.cloth, 0.01f}});
    figure.Cover(RightForearm, {{coat.cloth, 0.009f}});
    figure.Hands();
    figure.Cover(RightThigh, {{black, 0, 0.6f}, {coat.cloth, 0.02f}});
    figure.Cover(RightShin, {{black}});
    figure.Shoes(black, black);
}

/// With her hands on her hips.
Posture Assured(float /*seconds*/) {
    // The time is ignored, so the clip holds this one pose at whatever moment it is sampled.
    Posture posture;
    posture.SetBoth(RightUpperArm, {8, -70, 34});
    posture.SetBoth(RightForearm, {-80, 0, 0});
    posture[Head] = {0, -12, 4};
    return posture;
}

Object& AddWomanInCoat(Object& stage, const char* name, const Coat& coat, int skinColor, const Clip& clip) {
    Object& figure = stage.CreateChild(name);
    Animator& animator =
        AddFigure(figure, {name, Gender::Female, [&](Tailor& tailor) { DressInCoat(tailor, coat); }, skinColor});
    animator.AddClip("Pose", clip);
    animator.Advance(0);
    return figure;
}

void AddHeadset(MeshBuilder& mesh) {
    // Positions are measured on the standing figure, not from the head bone. The ear cups are
    // mirrored, but the microphone arm is on the +x side only.
    const Vec3 ear{0.092f, 1.655f, 0};
    const Surface plastic = Glossy(0x1c1e24);
    mesh.Ellipsoid({.at = ear, .size = {0.035f, 0.06f, 0.055f}, .material = plastic}).MirrorX();
    const Vec3 mouth{0.035f, 1.59f, 0.115f};
    mesh.Tube({.from = ear, .via = {{0.09f, 1.605f, 0.07f}}, .to = mouth, .radius = 0.004f, .material = plastic});
    mesh.Ellipsoid({.at = mouth, .size = Vec3(0.018f), .material = Glossy(0x3fdcff).Glowing()});
}

}  // namespace

Object& AddRidingAgent(Object& stage, const Stunt& stunt) {
    // The pivot sits one wheel radius above the contact point, and the bike is shifted by its rear
    // axle to match. Pitch therefore turns the bike about that axle, and the rear wheel stays on
    // the ground.
    Object& pivot =
        stage.CreateChild("Agent", stunt.at + AxisY * chassis::WheelRadius).SetLocalEulerAngles({0, 0, stunt.pitch});
    Object& bike = pivot.CreateChild("Bike", -chassis::RearAxle);
    const VehicleLook look = DressStillVehicle("bike_1_cross", bike);
    Object& rider = Instantiate("Riders/1c_civil_everydayLeather_m", {bike, look.seat, Euler(0, 90, 0)});
    rider.Get<KQ::OutfitWearer>()->ShowHelmet(2);

    // The bike points along x, so flipping z turns one side's grip and peg into the other's. The
    // points are taken in world space, so the pivot must already have its place and pitch.
    const Vec3 nearSide{1, 1, -1};
    const KQ::Holds holds{bike.TransformPoint(look.grip), bike.TransformPoint(look.grip * nearSide),
                          bike.TransformPoint(look.peg), bike.TransformPoint(look.peg * nearSide)};
    Animator& animator = *rider.GetInChildren<Animator>(Include::Inactive);
    // The rider takes hold of the bike first, and aiming then moves the left hand; the other way
    // round, the hold would undo the aim.
    animator._onIk = [&] {
        KQ::HoldOn(animator, holds);
        if (stunt.aimsAt) KQ::AimLeftHand(animator, *stunt.aimsAt, *stunt.aimsAt);
    };
    animator.Advance(0);
    // The callback refers to locals of this function, so it must be gone before they are.
    animator._onIk = {};
    if (stunt.aimsAt) DressWeapon("weapon_pistol_1", AddHandMount(animator.Owner(), LeftHand, "Pistol"));
    return pivot;
}

Object& AddDirector(Object& stage) {
    Object& figure = AddWomanInCoat(stage, "Director", {Cloth(0x8a919c), Cloth(0x16223a), Cloth(0xb5482a)}, 0, Assured);
    AddAccessory(figure, Head, "Headset", AddHeadset);
    return figure;
}

Object& AddScientist(Object& stage) {
    return AddWomanInCoat(stage, "Scientist", {Cloth(0xf2f4f6), Cloth(0x1f8a84), Cloth(0x241a18)}, 2, StandingIdle);
}

}  // namespace content
