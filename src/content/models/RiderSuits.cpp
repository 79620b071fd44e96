/*
 * Dresses the rider in six outfits and lists them in one table, with the bare head and the colours
 * of helmet, visor and bag for each. A suit function covers the body bone by bone in bands of
 * material, then sews panels and pads over them, so covers come before what lies on them. Arms and
 * legs are dressed through their right-hand bones alone. The head functions build on a mesh of
 * their own, and take the hair colour from the same place as the suits.
 */
#include "content/models/RiderSuits.h"

#include "content/models/figure/Heads.h"

namespace content {
using namespace engine;
using enum Bone;
namespace {

constexpr Surface Steel = Glossy(0xc4cad2);
constexpr Surface Brass = Glossy(0xe0b040);
// Serves as more than soles: the leather outfit also wears it as its belt and as the lowest band
// of its chest.
constexpr Surface Rubber = Cloth(0x1e1f23);

Surface HairOf(Gender gender) {
    // The suited figure and the bare head both ask here, so the hair keeps its colour when the
    // helmet comes off.
    return Cloth(gender == Gender::Male ? 0x35241a : 0x6b2f18);
}

/// The hips, in trousers with a belt.
void BeltedHips(Tailor& figure, Surface trousers, Surface belt, Surface buckle) {
    // Bands run upwards, each with its offset and the height where it ends; the last has no end.
    // Here the belt spans 0.985 to 1.03 and the trousers go on above it.
    figure.Cover(Hips, {{trousers, 0.004f, 0.985f}, {belt, 0.012f, 1.03f}, {trousers, 0}});
    // The buckle stays inside the belt, 4 mm above its lower edge and 3 mm below its upper one, so
    // the two must move together.
    figure.Sew(Hips, {.heights = {0.989f, 1.027f}, .angles = {-10, 10}, .material = buckle});
}

/// Dungarees over a T-shirt, with work gloves and a tool belt.
void Mechanic(Tailor& figure) {
    const Surface denim = Cloth(0x2b62b8), shirt = Cloth(0xf2efe6), hide = Glossy(0x7a4a24), glove = Cloth(0xf0b429);
    const Surface trim = Cloth(0x27324a);
    MakeHead(figure, HairOf(figure.GetGender()));
    figure.Cover(Chest, {{denim, 0.004f, 1.16f}, {shirt, 0.004f}});
    // The bib starts at 1.15, a centimetre below the top of the denim band, so no shirt shows
    // between them. It narrows from 62 degrees on each side to 36. Angle 0 is the front and 180
    // the back.
    figure.Sew(Chest, {{1.15f, 1.36f}, {-62, 62}, Vec2(-36, 36), denim});
    figure.Sew(Chest, {{1.15f, 1.3f}, {118, 242}, Vec2(152, 208), denim});
    // The front strap starts at 22 to 36 degrees, where the bib's top corner ends, and runs
    // outwards to the shoulder. The mirror gives the other strap.
    figure.Sew(Chest, {{1.35f, 1.505f}, {22, 36}, Vec2(48, 92), denim, 0.006f}).MirrorX();
    figure.Sew(Chest, {{1.29f, 1.505f}, {152, 170}, Vec2(88, 132), denim, 0.008f}).MirrorX();
    // Lies within the strap's angles and at 0.009 against its 0.006, so that the metal shows on
    // top.
    figure.Sew(Chest, {{1.335f, 1.36f}, {24, 34}, {}, Steel, 0.009f}).MirrorX();
    figure.Sew(Chest, {{1.23f, 1.31f}, {-14, 14}, Vec2(-16, 16), denim.Shaded(0.75f), 0.008f});
    figure.Collar(trim, 0.03f, 0.026f);

    BeltedHips(figure, denim, hide, Steel);
    figure.Pad(Hips, 0.965f, 118, {0.085f, 0.11f, 0.04f}, hide).MirrorX();
    // The spanner's handle runs 0.1 down from the origin, and the notch between the jaws is 0.016
    // wide.
    const Outline spanner{{-.008f, -.1f}, {.008f, -.1f},   {.008f, 0},      {.024f, .02f},  {.016f, .048f},
                          {.008f, .022f}, {-.008f, .022f}, {-.016f, .048f}, {-.024f, .02f}, {-.008f, 0}};
    // Hung at 1.045, the handle reaches down into the pouch, whose middle is at 0.965, and the
    // jaws stand out above it. Without a mirror there is one spanner, on one side.
    figure[Hips].Extrude({figure.On(Hips, 1.045f, 120, 0.045f), spanner, 0.008f, 0, {0, 120, 12}, Steel});

    figure.Cover(RightUpperArm, {{BareSkin, 0, 1.26f}, {trim, 0.007f, 1.285f}, {shirt, 0.007f}});
    figure.Cover(RightForearm, {{glove, 0.011f, 0.94f}, {BareSkin}});
    figure.Hands(glove);
    figure.Cover(RightThigh, {{denim, 0.006f}});
    figure.Pad(RightThigh, 0.7f, 90, {0.1f, 0.13f, 0.012f}, denim.Shaded(0.8f));
    // The middle band stands out by 0.02, more than the boot below and the denim above, so it
    // looks like a rolled cuff.
    figure.Cover(RightShin, {{hide, 0.004f, 0.17f}, {Cloth(0x8fb0de), 0.02f, 0.215f}, {denim, 0.008f}});
    figure.Pad(RightShin, 0.47f, 0, {0.085f, 0.11f, 0.012f}, Cloth(0x1d3c70));
    figure.Shoes(hide, Rubber, 1.08f);
}

/// A bush shirt, a waistcoat full of pockets, a scarf and tall boots.
void Adventurer(Tailor& figure) {
    const Surface shirt = Cloth(0xe2cb98), vest = Cloth(0x5d6e34), trousers = Cloth(0xb08a52), hide = Glossy(0x5a3520);
    const Surface scarf = Cloth(0xd2452c);
    MakeHead(figure, HairOf(figure.GetGender()));
    figure.Cover(Chest, {{shirt, 0, 1.06f}, {vest, 0.011f}});
    // The open waistcoat is an illusion: a wedge of shirt is sewn over it, 7 degrees to each side
    // at the bottom and 26 at the top.
    figure.Sew(Chest, {{1.061f, 1.5f}, {-7, 7}, Vec2(-26, 26), shirt, 0.003f});
    figure.Pad(Chest, 1.13f, 40, {0.08f, 0.09f, 0.025f}, vest.Shaded(1.25f)).MirrorX();
    figure.Pad(Chest, 1.33f, 38, {0.07f, 0.075f, 0.016f}, vest.Shaded(1.25f)).MirrorX();
    figure.Collar(scarf, 0.06f, 0.045f);
    // The scarf's tail narrows downwards almost to a point, and at 0.012 it lies over the shirt
    // wedge at 0.003.
    figure.Sew(Chest, {{1.38f, 1.5f}, {-1, 1}, Vec2(-46, 46), scarf, 0.012f});

    BeltedHips(figure, trousers, hide, Brass);
    figure.Pad(Hips, 0.97f, 128, {0.09f, 0.115f, 0.05f}, Glossy(0x48563a));
    // Bare up to 1.17, then a cuff thicker than the sleeve, as if rolled up.
    figure.Cover(RightUpperArm, {{BareSkin, 0, 1.17f}, {shirt.Shaded(1.1f), 0.013f, 1.215f}, {shirt, 0.005f}});
    figure.Cover(RightForearm, {{hide, 0.005f, 0.925f}, {BareSkin}});
    figure.Hands();
    figure.Cover(RightThigh, {{trousers, 0.01f}});
    figure.Pad(RightThigh, 0.69f, 90, {0.11f, 0.14f, 0.024f}, trousers.Shaded(0.82f));
    figure.Cover(RightShin, {{hide, 0.006f, 0.34f}, {Cloth(0xe8e0cc), 0.009f, 0.375f}, {trousers, 0.011f}});
    // The front panel ends at 0.335, just under the boot's edge at 0.34.
    figure.Sew(RightShin, {.heights = {0.13f, 0.335f}, .angles = {-16, 16}, .material = Cloth(0xa8834e)});
    figure.Shoes(hide, Rubber, 1.05f);
}

/// A biker's jacket, open over a T-shirt, and jeans.
void Leather(Tailor& figure) {
    const Surface jacket = Glossy(0x3a3032), jeans = Cloth(0x5578a0), flash = Glossy(0xe8dcc0);
    MakeHead(figure, HairOf(figure.GetGender()));
    figure.Cover(Chest, {{Rubber, 0, 1.04f}, {jacket.Shaded(0.7f), 0.016f, 1.08f}, {jacket, 0.012f}});
    // Starts a millimetre above the band that ends at 1.04, and lies over the jacket like the
    // opening of a front.
    figure.Sew(Chest, {{1.041f, 1.52f}, {-10, 10}, Vec2(-24, 24), Cloth(0xf0f0ec), 0.003f});
    // The zip follows the edge of the white wedge. That edge goes from 10 to 24 degrees over the
    // wedge's height and is near 18 at 1.3, where the zip ends. The lapel takes over from there,
    // so changing the wedge means changing both.
    figure.Sew(Chest, {{1.041f, 1.3f}, {10, 13}, Vec2(18, 21), Steel, 0.005f}).MirrorX();
    figure.Sew(Chest, {{1.29f, 1.48f}, {17, 20}, Vec2(23, 58), Glossy(0x4a4042), 0.012f}).MirrorX();
    figure.Sew(Chest, {{1.2f, 1.39f}, {178, 182}, Vec2(142, 218), Glossy(0xc0392b)});
    // Cuts away the collar's front, to match the open jacket.
    figure.Collar(jacket, 0.065f, 0.03f).Remove([](Vec3 center, Vec3) { return center.z > 0.04f; });

    BeltedHips(figure, jeans, Rubber, Steel);
    figure.Sew(Hips, {{0.89f, 0.965f}, {138, 162}, Vec2(134, 166), jeans.Shaded(0.78f)}).MirrorX();
    // All four bands have the same offset, so the stripes change the colour without a step in the
    // sleeve.
    figure.Cover(
        RightUpperArm,
        {{jacket, 0.009f, 1.27f}, {flash, 0.009f, 1.29f}, {Glossy(0xc0392b), 0.009f, 1.32f}, {jacket, 0.009f}});
    figure.Cover(RightForearm, {{jacket, 0.003f, 0.9f}, {jacket, 0.009f}});
    figure.Hands(jacket);
    // Thigh and shin have the same two tints in opposite order, so they meet at the knee without a
    // seam in the colour.
    figure.Cover(RightThigh, {{jeans, 0.002f}}).Gradient(Color{1.15f, 1.15f, 1.12f}, White);
    figure.Cover(RightShin, {{jacket, 0.007f, 0.27f}, {jeans, 0.003f}}).Gradient(White, Color{1.15f, 1.15f, 1.12f});
    figure.Sew(RightShin, {.heights = {0.15f, 0.175f}, .angles = {60, 120}, .material = Steel});
    figure.Shoes(jacket, Rubber);
}

/// A loose, loud jersey under a chest guard, with knee guards and buckled boots.
void Motocross(Tailor& figure) {
    const Surface lime = Cloth(0x9ee01e), violet = Cloth(0x5326a8), white = Cloth(0xf4f4f4), guard = Glossy(0xf4f4f4);
    const Surface black = Glossy(0x202126);
    MakeHead(figure, HairOf(figure.GetGender()));
    figure.Cover(Chest, {{violet, 0.006f, 1.12f}, {white, 0.006f, 1.15f}, {lime, 0.006f}});
    figure.Sew(Chest, {{1.19f, 1.45f}, {-30, 30}, Vec2(-52, 52), guard, 0.012f});
    // The front plate turned by 180 degrees: 150 to 210 is -30 to 30 at the back.
    figure.Sew(Chest, {{1.19f, 1.45f}, {150, 210}, Vec2(128, 232), guard, 0.012f});
    for (const float middle : {0.f, 180.f}) {  // the racing number: a seven
        figure.Sew(Chest, {{1.37f, 1.4f}, {middle - 16, middle + 16}, {}, black, 0.016f});
        // The slanted leg starts under one end of the bar at 1.37 and crosses to the other side on
        // its way down. At 0.016 both strokes lie over the guard's 0.012.
        figure.Sew(Chest, {{1.25f, 1.37f}, {middle - 1, middle + 11}, Vec2(middle - 16, middle - 5), black, 0.016f});
    }
    figure.Collar(black, 0.035f, 0.05f);

    figure.Cover(Hips, {{violet, 0.006f, 0.995f}, {black, 0.008f, 1.03f}, {violet}});
    figure.Cover(RightUpperArm, {{violet, 0.01f, 1.22f}, {white, 0.01f, 1.25f}, {lime, 0.01f}});
    figure.Pad(RightUpperArm, 1.41f, 90, {0.11f, 0.11f, 0.018f}, guard);
    figure.Cover(RightForearm, {{black, 0.005f, 0.92f}, {violet, 0.01f}});
    figure.Hands(lime);
    figure.Cover(RightThigh, {{violet, 0.01f}});
    figure.Sew(RightThigh, {{0.53f, 0.9f}, {50, 80}, Vec2(70, 135), lime});
    figure.Cover(RightShin, {{guard, 0.014f, 0.39f}, {violet, 0.01f}});
    // Three straps, each 0.028 high; the highest ends at 0.348, inside the boot's 0.39.
    for (const float y : {0.16f, 0.24f, 0.32f}) figure.Sew(RightShin, {{y, y + 0.028f}, {20, 160}, {}, black});
    // The pad is 0.14 high around 0.47, so it begins at 0.40, just clear of the boot.
    figure.Pad(RightShin, 0.47f, 0, {0.1f, 0.14f, 0.026f}, Glossy(0x9ee01e));
    figure.Shoes(guard, Rubber, 1.15f);
}

/// One-piece racing leathers, with a hump, shoulder cups and knee sliders.
void Racing(Tailor& figure) {
    const Surface red = Glossy(0xd81e28), white = Glossy(0xf2f2f2), black = Glossy(0x1d1e23);
    MakeHead(figure, HairOf(figure.GetGender()));
    figure.Cover(Chest, {{red, 0.005f, 1.4f}, {white, 0.005f}});
    figure.Sew(Chest, {{1.0f, 1.36f}, {50, 130}, Vec2(78, 102), black}).MirrorX();
    // One half of a white V, from a point at 1.2 to 50 degrees at the top. The halves share the
    // edge at 0, and the top overlaps the white shoulders by a centimetre.
    figure.Sew(Chest, {{1.2f, 1.41f}, {0, 1}, Vec2(0, 50), white, 0.002f}).MirrorX();
    // At 0.007 the zip stays visible over the V, which lies at 0.002.
    figure.Sew(Chest, {{1.02f, 1.5f}, {-1.5f, 1.5f}, {}, black, 0.007f});
    figure[Chest].Ellipsoid({figure.On(Chest, 1.36f, 180, -0.01f), {0.15f, 0.27f, 0.12f}, {6, 0, 0}, white, 8});
    figure.Collar(black, 0.04f, 0.02f);

    figure.Cover(Hips, {{red, 0.004f}});
    // Reaches exactly 180 degrees, so the panel and its mirror image meet at the middle of the
    // back.
    figure.Sew(Hips, {{0.83f, 1.06f}, {70, 180}, Vec2(56, 180), black}).MirrorX();
    figure.Cover(RightUpperArm, {{black, 0.005f, 1.19f}, {red, 0.005f, 1.34f}, {white, 0.005f}});
    figure.Pad(RightUpperArm, 1.41f, 90, {0.085f, 0.085f, 0.014f}, Steel);
    figure.Cover(RightForearm, {{black, 0.012f, 0.97f}, {white, 0.005f, 1.0f}, {red, 0.005f, 1.1f}, {black, 0.005f}});
    figure.Hands(black);
    figure.Cover(RightThigh, {{white, 0.004f, 0.58f}, {red, 0.004f}});
    figure.Sew(RightThigh, {{0.58f, 0.97f}, {130, 300}, Vec2(70, 300), black});
    // Borders the black panel. Both edges are at 130 degrees at the bottom, and at 0.92 the black
    // one has come to about 78, where this strip's top ends.
    figure.Sew(RightThigh, {{0.58f, 0.92f}, {112, 130}, Vec2(62, 78), white});
    figure.Cover(RightShin, {{black, 0.009f, 0.32f}, {red, 0.004f, 0.42f}, {white, 0.004f}});
    // Sits at 55 degrees, towards the outside of the knee, where the knee pads of other suits face
    // forward at 0.
    figure.Pad(RightShin, 0.45f, 55, {0.07f, 0.09f, 0.024f}, Glossy(0xffd21e));
    figure.Sew(RightShin, {{0.14f, 0.315f}, {-20, 20}, Vec2(-40, 40), red});
    figure.Shoes(black, red);
}

/// A hooded top, slim trousers and trainers.
void City(Tailor& figure) {
    const Surface top = Cloth(0xf2a61c), trousers = Cloth(0x39404d), white = Cloth(0xf5f5f2), teal = Cloth(0x17a2a8);
    const Surface ribbing = top.Shaded(0.82f);
    MakeHead(figure, HairOf(figure.GetGender()));
    // The white stripe from 1.29 to 1.32 returns at the same heights on the upper arm, so that it
    // runs on across chest and sleeves. Change both together.
    figure.Cover(Chest, {{ribbing, 0.016f, 1.05f}, {top, 0.018f, 1.29f}, {white, 0.018f, 1.32f}, {top, 0.018f}});
    figure.Sew(Chest, {{1.08f, 1.19f}, {-42, 42}, Vec2(-26, 26), ribbing, 0.007f});
    figure.Sew(Chest, {{1.35f, 1.5f}, {11, 14}, Vec2(20, 26), white, 0.008f}).MirrorX();
    figure.Collar(ribbing, 0.055f, 0.055f);
    figure[Chest].Ellipsoid({figure.On(Chest, 1.455f, 180), {0.22f, 0.17f, 0.12f}, {20, 0, 0}, ribbing, 8});

    figure.Cover(Hips, {{trousers, 0.002f, 0.98f}, {ribbing, 0.012f, 1.03f}, {ribbing}});
    figure.Cover(RightUpperArm, {{top, 0.013f, 1.29f}, {white, 0.013f, 1.32f}, {top, 0.013f}});
    figure.Cover(RightForearm, {{BareSkin, 0, 0.89f}, {ribbing, 0.005f, 0.935f}, {top, 0.013f}});
    figure.Hands();
    figure.Cover(RightThigh, {{trousers}});
    // The negative offset draws the sock in, so that the turned-up hem at 0.005 stands out over
    // it.
    figure.Cover(RightShin, {{white, -0.004f, 0.165f}, {trousers.Shaded(1.4f), 0.005f, 0.195f}, {trousers}});
    figure.Shoes(teal, white);
}

void Styled(MeshBuilder& mesh, Gender gender) {
    // Hair comes with a quiff here, which the cap and the hat leave out. The sunglasses and the
    // headband build on this head.
    AddHair(mesh, gender, HairOf(gender));
    AddQuiff(mesh, HairOf(gender));
}

void InCap(MeshBuilder& mesh, Gender gender) {
    AddHair(mesh, gender, HairOf(gender));
    AddCap(mesh, Cloth(0x27324a), Cloth(0xf0b429));
}

void InHat(MeshBuilder& mesh, Gender gender) {
    AddHair(mesh, gender, HairOf(gender));
    AddBrimmedHat(mesh, Cloth(0x8a6238), Cloth(0x3a2616));
}

void InSunglasses(MeshBuilder& mesh, Gender gender) {
    Styled(mesh, gender);
    AddSunglasses(mesh);
}

void InHeadband(MeshBuilder& mesh, Gender gender) {
    Styled(mesh, gender);
    // The same lime as the jersey of the motocross suit, with which the table pairs this head.
    AddHeadband(mesh, Cloth(0x9ee01e));
}

// clang-format off
constexpr RiderSuit Suits[] = {
    // id                        body        bare head     helmet            its stripe        visor             bag
    {"1a_civil_mecano",          Mechanic,   InCap,        Glossy(0xf5b820), Glossy(0x27324a), Glossy(0x1b2a44), Cloth(0xe07a22)},
    {"1b_civil_adventure",       Adventurer, InHat,        Glossy(0xd9c79a), Glossy(0x55652e), Glossy(0x4a2c12), Cloth(0x9a5a2c)},
    {"1c_civil_everydayLeather", Leather,    InSunglasses, Glossy(0x2a2a30), Glossy(0xc0392b), Glossy(0x9fb4c8), Cloth(0x8a2f28)},
    {"1d_civil_riderCross",      Motocross,  InHeadband,   Glossy(0x9ee01e), Glossy(0x5326a8), Glossy(0xff8a1e), Cloth(0x33353d)},
    {"1e_civil_riderSpeed",      Racing,     Styled,       Glossy(0xf2f2f2), Glossy(0xd81e28), Glossy(0x1e5ad0), Cloth(0x4a4e58)},
    {"1f_civil_everyday1",       City,       Styled,       Glossy(0x17a2a8), Glossy(0xf5f5f2), Glossy(0x161a22), Cloth(0x1f7f8a)},
};
// clang-format on

}  // namespace

std::span<const RiderSuit> RiderSuits() {
    // A view of a constant table, valid for the whole run, in the order of its rows.
    return Suits;
}

}  // namespace content
