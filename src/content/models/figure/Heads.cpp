/*
 * Models heads and headgear in the space of the resting figure. Facial features are laid on the
 * head's own profile through the Tailor, while hair, caps and helmets are cut from domes of
 * growing size: the half width is 0.098 for hair, 0.105 for the cap, 0.118 and 0.124 for the
 * helmets. Where patches overlap, the one with the larger lift shows, so lifts have to rise in the
 * order of the layers.
 */
#include "content/models/figure/Heads.h"

#include "content/models/figure/Dome.h"

namespace content {
using namespace engine;
namespace {

constexpr Surface Padding = Cloth(0x1b1c20);
constexpr Surface Pupil = Glossy(0x1c1412);
constexpr Dome Scalp{{0, 1.685f, 0}, {0.098f, 0.122f, 0.122f}};

void AddFace(Tailor& figure, Surface hair) {
    using heights::Eyes;
    const bool male = figure.GetGender() == Gender::Male;
    MeshBuilder& mesh = figure[Bone::Head];
    // The angles span the feature at its lower height and topAngles at its upper one, so unequal
    // pairs slant the ends. Lifts of 0.0005, 0.0015 and 0.002 stack the white of the eye, the
    // pupil and the lashes.
    const auto feature = [&](Vec2 heights, Vec2 angles, Vec2 topAngles, Surface material, float lift) -> Piece& {
        return figure.Sew(Bone::Head, {heights, angles, topAngles, material, lift});
    };

    feature({Eyes - 0.008f, Eyes + 0.007f}, {14, 35}, {12, 38}, Cloth(0xf4f0ea), 0.0005f).MirrorX();
    feature({Eyes - 0.008f, Eyes + 0.007f}, {18, 28}, {17, 29}, Pupil, 0.0015f).MirrorX();
    feature({Eyes + 0.006f, Eyes + (male ? 0.009f : 0.011f)}, {12, 39}, {14, male ? 37 : 45}, Pupil, 0.002f).MirrorX();
    feature({Eyes + 0.019f, Eyes + (male ? 0.029f : 0.025f)}, {9, 43}, {11, 36}, hair, 0.002f).MirrorX();
    // The lips share the skin's material slot, so their tone follows the figure's skin colour.
    const Surface lips{male ? Rgb(0xb08c88) : Rgb(0xe0666e), BareSkin.slot};
    feature({male ? 1.607f : 1.604f, 1.614f}, {-11, 11}, {-19, 19}, lips, 0.004f);

    const Vec3 bridge = figure.On(Bone::Head, Eyes + 0.008f, 0, -0.006f);
    const Vec3 nostrils = figure.On(Bone::Head, 1.634f, 0, 0.002f);
    const Vec2 noseSize = male ? Vec2(0.038f, 0.034f) : Vec2(0.028f, 0.026f);
    mesh.Loft({.sections = {{nostrils, noseSize}, {bridge, {0.014f, 0.014f}}}, .material = BareSkin, .sides = 6});
    mesh.Ellipsoid(
            {.at = figure.On(Bone::Head, 1.66f, 97), .size = {0.02f, 0.052f, 0.034f}, .material = BareSkin, .sides = 5})
        .MirrorX();
}

/// A half ring that stands out from a dome's brow.
void AddPeak(MeshBuilder& mesh, const Dome& dome, float up, float length, Surface material) {
    shapes::Skin peak{.material = material};
    for (int spike = -3; spike <= 3; ++spike) {
        const float round = 20.f * spike;
        const Vec3 root = dome.At(round, up, -0.006f);
        // The length falls with the cosine of 1.2 times the angle: whole in the middle, cos 72 =
        // 0.31 of it at 60 degrees. Past 90 the factor would turn negative and fold the peak
        // inwards.
        const Vec3 tip = root + Vec3(0, -0.14f, 1) * length * Direction(round * 1.2f).x;
        peak.rings.push_back({root, tip, tip + AxisY * 0.004f, dome.At(round, up + 8, -0.004f)});
    }
    mesh.Skin(peak);
}

}  // namespace

void MakeHead(Tailor& figure, Surface hair) {
    const bool male = figure.GetGender() == Gender::Male;
    MeshBuilder& mesh = figure[Bone::Head];
    figure.Cover(Bone::Head, {{BareSkin}});
    // Both open ends are hidden, the lower one inside the top of the chest and the upper one
    // inside the head.
    mesh.Tube({.from = {0, 1.48f, -0.012f},
               .to = {0, 1.62f, 0},
               .radius = male ? 0.054f : 0.043f,
               .material = BareSkin.Shaded(0.9f),
               .ends = shapes::Ends::Open});
    AddFace(figure, hair);
    if (male) return;
    mesh.Loft({.sections = {{{0, 1.65f, -0.085f}, {0.06f, 0.05f}},
                            {{0, 1.635f, -0.135f}, {0.036f, 0.036f}},
                            {{0, 1.6f, -0.185f}, {0.07f, 0.07f}},
                            {{0, 1.52f, -0.21f}, {0.056f, 0.056f}},
                            {{0, 1.42f, -0.2f}}},
               .follow = true,
               .material = hair,
               .sides = 6})
        .Smooth();
}

void AddHair(MeshBuilder& mesh, Gender gender, Surface hair) {
    // The angles are 22.5 degrees apart. The fourth, -12, makes a sideburn, and the fifth, at 90
    // degrees, clears the ear: 1.685 + 0.122 * sin 2 = 1.689, while the ear ends at 1.686.
    const std::vector<float> cropped{27, 26, 16, -12, 2, -18, -34, -38, -38};
    const std::vector<float> tiedBack{30, 20, 4, -24, -8, -34, -42, -44, -44};
    Scalp.Shell(mesh, gender == Gender::Male ? cropped : tiedBack, hair, hair.Shaded(0.7f), 0.03f);
}

void AddQuiff(MeshBuilder& mesh, Surface hair) {
    mesh.Ellipsoid({.at = {0.008f, 1.775f, 0.045f},
                    .size = {0.145f, 0.075f, 0.17f},
                    .turn = {-8, 10, -8},
                    .material = hair,
                    .sides = 8,
                    .rings = 4});
}

void AddCap(MeshBuilder& mesh, Surface crown, Surface peak) {
    const Dome dome{{0, 1.7f, 0.002f}, {0.105f, 0.118f, 0.129f}};
    dome.Shell(mesh, {12, 11, 8, 4, 0, -4, -5}, crown, crown);
    dome.Patch(mesh, {-20, 20}, {22, 42}, peak);
    AddPeak(mesh, dome, 13, 0.09f, peak);
}

void AddBrimmedHat(MeshBuilder& mesh, Surface felt, Surface band) {
    // Built round its own origin in a separate builder, so that the scaling and placing below act
    // on felt and band together and on nothing else in the mesh.
    MeshBuilder hat;
    // Pairs of radius and height, from the brim's edge to the dent in the crown. The brim then
    // curls up at the sides: at x = 0.17 by 0.07 * 0.45 = 0.032, while points within 0.1 stay put.
    hat.Lathe({.profile = {{0.17f, 0}, {0.17f, 0.007f}, {0.102f, 0.012f}, {0.088f, 0.095f}, {0.06f, 0.112f}, {0, 0.1f}},
               .material = felt})
        .Deform([](Vec3 point) { return point + AxisY * std::max(std::abs(point.x) - 0.1f, 0.f) * 0.45f; });
    hat.Lathe({.profile = {{0.105f, 0.012f}, {0.101f, 0.038f}}, .material = band});
    mesh.Add(hat).Scale({1, 1, 1.2f}).Place({{0, 1.722f, 0}, Euler(-7, 0, 0)});
}

void AddHeadband(MeshBuilder& mesh, Surface cloth) {
    Scalp.Patch(mesh, {-180, 180}, {4, 20}, cloth, 0.005f).Rotate({-12, 0, 0}, Scalp.center);
}

void AddSunglasses(MeshBuilder& mesh) {
    const Dome frame{{0, heights::Eyes, 0.012f}, {0.094f, 0.11f, 0.116f}};
    frame.Patch(mesh, {5, 48}, {-10, 7}, Glossy(0x0c0e14), 0).MirrorX();
    // The bar runs back to 100 degrees, just past the ears at 97.
    frame.Patch(mesh, {-100, 100}, {4, 8}, Glossy(0x0c0e14), 0.001f);
}

void AddOpenHelmet(MeshBuilder& mesh, Surface shell, Surface stripe) {
    const Dome dome{{0, 1.685f, 0}, {0.118f, 0.142f, 0.14f}};
    dome.Shell(mesh, {15, 14, 6, -36, -42, -40, -36, -34, -34}, shell, Padding, 0.035f);
    dome.Stripe(mesh, {16, 212}, 0.055f, stripe);
    // From 50 to 310 degrees the goggles' strap passes round the back, not across the face. Lifts
    // of 0.005, 0.009 and 0.014 stack strap, frame and lenses above the stripe.
    dome.Patch(mesh, {50, 310}, {14, 26}, Padding, 0.005f).Rotate({-12, 0, 0}, dome.center);
    dome.Patch(mesh, {-56, 56}, {22, 48}, Padding, 0.009f);
    dome.Patch(mesh, {5, 48}, {26, 44}, Glossy(0xffb52e), 0.014f).MirrorX();
    mesh.Tube({.from = dome.At(78, -36, -0.012f),
               .via = {{0.055f, 1.566f, 0.035f}},
               .to = {0, 1.548f, 0.045f},
               .radius = 0.006f,
               .material = Padding,
               .sides = 4,
               .steps = 1})
        .MirrorX();
}

void AddFullHelmet(MeshBuilder& mesh, Surface shell, Surface stripe, Surface visor) {
    const Dome dome{{0, 1.672f, 0.008f}, {0.124f, 0.155f, 0.152f}};
    // Kept apart from the head until it is bent, so that shell, stripe and visor move together and
    // the face doesn't.
    MeshBuilder helmet;
    dome.Shell(helmet, {-54, -54, -52, -50, -47, -44, -41, -39, -38}, shell, Padding, 0.05f);
    dome.Stripe(helmet, {26, 216}, 0.06f, stripe);
    // Reaches 6 degrees past the visor at the sides and 3 above and below, which leaves a frame
    // round it.
    dome.Patch(helmet, {-82, 82}, {-17, 21}, Padding, 0.003f);
    dome.Patch(helmet, {-76, 76}, {-14, 18}, visor, 0.007f);
    dome.Patch(helmet, {40, 165}, {-36, -26}, stripe).MirrorX();
    dome.Patch(helmet, {-12, 12}, {-40, -27}, Padding, 0);
    // The chin bar juts out.
    mesh.Add(helmet).Deform([&](Vec3 point) {
        const Vec3 from = point - dome.center;
        // The push grows downwards and forwards from the centre: the full 0.055 at 0.12 below and
        // 0.1 ahead, but 0.5 * 0.5 * 0.055 = 0.014 at 0.07 below and 0.035 ahead.
        return point + AxisZ * 0.055f * InverseLerp(-0.02f, -0.12f, from.y) * InverseLerp(-0.03f, 0.1f, from.z);
    });
    // Added after the bend, on the unbent dome, so the peak keeps its shape.
    AddPeak(mesh, dome, 25, 0.07f, stripe);
}

}  // namespace content
