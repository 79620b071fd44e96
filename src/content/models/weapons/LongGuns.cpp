/*
 * Assembles submachine guns, rifles, shotguns and launchers from interchangeable parts. A table
 * row names a calibre, a stock, a guard, a feed, a sight and a muzzle, and DrawLongGun passes it
 * to one function per part. The parts never hand results to each other: they fit because all of
 * them measure from the same receiver, whose back and top are constants and whose front comes from
 * the calibre. Some choices reach across parts, such as a stock that moves the magazine or a feed
 * that changes the guard.
 */
#include <map>

#include "content/models/weapons/WeaponKit.h"

namespace content::weapon {
using namespace engine;
namespace {

// Each value needs a case in Butt, whose switch has no default. None still draws a small ring at
// the back of the receiver, and Bullpup also makes Magazine move the well behind the grip.
enum class Stock { None, Wire, Solid, Telescopic, Hunting, Bullpup };
// None still wraps the barrel in a plain sleeve, from the receiver to `guardEnd`.
enum class Guard { None, Upright, Ribbed, Wooden, Railed, Pump, Sleeve };
// InGrip to Drum feed from below. Tube and Twin run along the barrel, Breech is a collar round it,
// and Revolving fills the space in front of the receiver.
enum class Feed { InGrip, Straight, Curved, Deep, Drum, Tube, Twin, Breech, Revolving };

/// What a class fires, and so how stout it is.
struct Calibre {
    // Must stay above 0.08, the foremost fixed corner in the receiver's outline.
    float receiver;  ///< where the receiver ends and the guard begins
    float barrel;    ///< radius
    // The length also sets how deep most box magazines are.
    Vec2 round;      ///< length and radius
    int spares;      ///< rounds carried on the receiver
    Color hull, tip;
};

constexpr Calibre Submachine{0.16f, 0.009f, {0.028f, 0.005f}, 4, Brass, Copper};
constexpr Calibre Rifle{0.19f, 0.009f, {0.046f, 0.0048f}, 5, Brass, Copper};
constexpr Calibre Shotgun{0.17f, 0.014f, {0.052f, 0.009f}, 4, Signal, Brass};
// The shortest receiver with the widest barrel, so the guard and the feed start much nearer to the
// grip than on the other classes.
constexpr Calibre Launcher{0.1f, 0.032f, {0.07f, 0.016f}, 2, Olive, Brass};

// The table fills these fields by position, and every row gives all of them.
struct LongGun {
    Calibre calibre;
    // An x coordinate, not a length. It has to lie beyond the calibre's `receiver`, where the
    // guard starts.
    float guardEnd;
    // Also an x coordinate, and beyond `guardEnd` in each row. The tube magazine, the second
    // barrel and the front sight are placed from it.
    float barrelEnd;
    Stock stock;
    Guard guard;
    Feed feed;
    Sight sight;
    Muzzle muzzle;
    Color metal;
    // Besides colouring stock and guard, it picks the metal of a curved magazine.
    Color furniture;
};

constexpr float Back = -0.06f;  ///< of the receiver
// The rear sight, the rail and the bullpup stock line up with this height.
constexpr float Top = 0.1f;
// Details on the receiver's sides add a little to this thickness, so that they stand out of the
// surface.
constexpr float Width = 0.044f;

void Receiver(Draft& draft, const LongGun& gun) {
    const Calibre& calibre = gun.calibre;
    // The ejection port keeps its distance from the front of the receiver: for a rifle it runs
    // from 0.115 to 0.175.
    const float end = calibre.receiver, port = end - 0.075f;
    Slab(draft.frame,
         {{Back, 0.04f},
          {Back, Top - 0.018f},
          {Back + 0.022f, Top},
          {end, Top},
          {end, 0.034f},
          {0.08f, 0.03f},
          {0.07f, 0.038f}},
         Width, gun.metal);
    Inlay(draft.mechanism, {port, 0.068f}, {port + 0.06f, 0.089f}, Width + 0.001f);
    // Each layer is thicker than the one below, so the bolt shows over the dark port. The last one
    // sticks out 0.0175 on either side as the handle.
    Inlay(draft.mechanism, {port + 0.004f, 0.072f}, {port + 0.04f, 0.085f}, Width + 0.003f, Nickel);
    Inlay(draft.mechanism, {port + 0.03f, 0.074f}, {port + 0.039f, 0.083f}, Width + 0.035f, Steel);

    // Rounds of radius r would touch at a pitch of 2r, so 2.3r leaves a small gap. For a rifle the
    // pitch is about 0.011, with 0.0014 free between neighbours.
    const float pitch = calibre.round.y * 2.3f, first = Back + 0.028f + calibre.round.y;
    Cartridge(draft.bullets, calibre.round.x, calibre.round.y, calibre.hull, calibre.tip)
        .Rotate({0, 0, 90})
        .Move({first, 0.066f - calibre.round.x / 2, Width / 2 + calibre.round.y * 0.6f})
        .Repeat(calibre.spares, AxisX * pitch)
        .MirrorZ();
    // The holder reaches 0.6 of a pitch past the first and the last round. Its half thickness
    // exceeds the receiver's by 1.65 radii while the rounds reach 1.6, so it just covers them.
    Inlay(draft.bullets, {first - pitch * 0.6f, 0.057f}, {first + pitch * (calibre.spares - 0.4f), 0.066f},
          Width + calibre.round.y * 3.3f, Polymer);
}

void Butt(Draft& draft, const LongGun& gun) {
    MeshBuilder& mesh = draft.frame;
    // `x` is the rear end of the stock: the pad overlaps it by 0.003 and adds 0.009 to 0.012
    // behind it, depending on where the stock's own end lies.
    const auto pad = [&](float x, float bottom, float top) {
        Inlay(mesh, {x - 0.012f, bottom}, {x + 0.003f, top}, 0.04f, Recess.Shaded(1.8f));
    };
    // The hunting stock's outline dips behind the trigger to form its own grip, so a separate one
    // would double it.
    if (gun.stock != Stock::Hunting) PistolGrip(draft, gun.furniture);
    switch (gun.stock) {
        case Stock::None:
            mesh.Torus({.at = {Back - 0.008f, 0.06f, 0},
                        .radius = 0.012f,
                        .thickness = 0.005f,
                        .material = Steel,
                        .sides = 8,
                        .tubeSides = 4});
            break;
        case Stock::Wire:
            // One wire leaves the receiver at the top, turns down at x = -0.25 and comes back
            // below.
            mesh.Tube({.from = {Back, 0.078f, 0},
                       .via = {{-0.25f, 0.075f, 0}, {-0.25f, -0.01f, 0}},
                       .to = {Back, 0.048f, 0},
                       .radius = 0.007f,
                       .material = Steel,
                       .sides = 6,
                       .steps = 1});
            pad(-0.255f, -0.025f, 0.088f);
            break;
        case Stock::Solid:
            Slab(mesh,
                 {{Back, 0.086f}, {-0.3f, 0.08f}, {-0.3f, -0.04f}, {-0.27f, -0.036f}, {-0.11f, 0.032f}, {Back, 0.04f}},
                 0.038f, gun.furniture);
            pad(-0.3f, -0.042f, 0.082f);
            break;
        case Stock::Telescopic:
            // The tube runs 0.07 into the stock's body, which starts at -0.13, so the two stay
            // joined.
            Round(mesh, -0.2f, Back, 0.066f, 0.015f, Steel);
            Slab(mesh,
                 {{-0.13f, 0.09f},
                  {-0.28f, 0.094f},
                  {-0.28f, -0.03f},
                  {-0.255f, -0.03f},
                  {-0.215f, 0.03f},
                  {-0.13f, 0.045f}},
                 0.04f, gun.furniture);
            Inlay(mesh, {-0.25f, 0.05f}, {-0.16f, 0.058f}, 0.041f);
            pad(-0.28f, -0.032f, 0.096f);
            break;
        case Stock::Hunting:
            // Reaches forward to x = 0.03, under the receiver, so that wood and metal overlap
            // without a seam.
            Slab(mesh,
                 {{0.03f, 0.04f},
                  {Back, 0.08f},
                  {-0.1f, 0.045f},
                  {-0.13f, 0.056f},
                  {-0.33f, 0.04f},
                  {-0.33f, -0.085f},
                  {-0.1f, -0.012f},
                  {-0.045f, -0.045f},
                  {-0.012f, -0.03f},
                  {0.022f, 0}},
                 0.038f, gun.furniture);
            pad(-0.33f, -0.087f, 0.042f);
            break;
        case Stock::Bullpup:
            // Overlaps the receiver by 0.02 and is 0.002 thinner, which keeps their sides from
            // lying in the same plane.
            Slab(mesh,
                 {{Back + 0.02f, Top},
                  {-0.29f, Top - 0.006f},
                  {-0.29f, -0.03f},
                  {-0.23f, -0.02f},
                  {-0.21f, 0.02f},
                  {-0.09f, 0.02f},
                  {Back + 0.02f, 0.04f}},
                 Width - 0.002f, gun.furniture);
            pad(-0.29f, -0.032f, Top - 0.004f);
            break;
    }
}

void Handguard(Draft& draft, const LongGun& gun) {
    MeshBuilder& mesh = draft.frame;
    // `under` is the height of the barrel's lower edge, from which the upright grip and the wooden
    // guard hang.
    const float from = gun.calibre.receiver, to = gun.guardEnd, under = Bore - gun.calibre.barrel;
    // How many details fit on the guard at a given pitch, with 0.015 kept free and at least one
    // drawn. A guard from 0.19 to 0.4 leaves 0.195: at 0.034 that is 5.7, cut to 5 slots, and at
    // 0.018 it is 10 rail teeth.
    const auto along = [=](float pitch) { return std::max(1, static_cast<int>((to - from - 0.015f) / pitch)); };
    switch (gun.guard) {
        case Guard::None: Round(mesh, from, to, Bore, gun.calibre.barrel + 0.009f, gun.furniture); break;
        case Guard::Upright:
            Round(mesh, from, to, Bore, gun.calibre.barrel + 0.014f, gun.metal);
            // Outlined with its top at the origin and then moved under the guard's front end. The
            // x values are negative, so the grip stays behind that end.
            Slab(mesh,
                 {{-0.05f, 0}, {-0.006f, 0}, {-0.012f, -0.03f}, {-0.01f, -0.1f}, {-0.044f, -0.1f}, {-0.042f, -0.03f}},
                 0.03f, gun.furniture)
                .Move({to, under, 0});
            break;
        case Guard::Ribbed:
            Round(mesh, from, to, Bore, 0.023f, gun.furniture.Shaded(0.6f));
            // The extra rib uses up the room that `along` keeps free: a guard 0.24 long gets 7 + 1
            // ribs, and the last one ends at 0.238.
            Round(mesh, from + 0.004f, from + 0.028f, Bore, 0.028f, gun.furniture)
                .Repeat(along(0.03f) + 1, AxisX * 0.03f);
            break;
        case Guard::Wooden:
            Slab(mesh,
                 {{from, Bore},
                  {to, Bore},
                  {to - 0.008f, under - 0.02f},
                  {from + 0.03f, under - 0.03f},
                  {from, under - 0.026f}},
                 gun.calibre.barrel * 2 + 0.024f, gun.furniture);
            // Only a curved magazine brings the gas tube with it; other feeds leave the wooden
            // guard as it is.
            if (gun.feed != Feed::Curved) break;
            Round(mesh, from, to - 0.02f, Top - 0.014f, 0.016f, gun.furniture);  // over the gas tube
            // Slopes from the top of the guard down to the barrel, ending 0.05 in front of the
            // guard.
            draft.mechanism.Tube({.from = {to - 0.02f, Top - 0.01f, 0},
                                  .to = {to + 0.05f, Bore + 0.004f, 0},
                                  .radius = 0.008f,
                                  .material = Steel});
            break;
        case Guard::Railed:
            Slab(mesh, {{from, Top - 0.002f}, {to, Top - 0.002f}, {to - 0.012f, 0.044f}, {from, 0.038f}},
                 Width + 0.002f, gun.furniture);
            Inlay(mesh, {from + 0.012f, 0.066f}, {from + 0.036f, 0.076f}, Width + 0.003f)
                .Repeat(along(0.034f), AxisX * 0.034f);
            // Teeth 0.011 long at a pitch of 0.018 leave gaps of 0.007, which makes the strip read
            // as a rail.
            Inlay(mesh, {from, Top - 0.002f}, {from + 0.011f, Top + 0.005f}, 0.022f, gun.metal)
                .Repeat(along(0.018f), AxisX * 0.018f);
            break;
        case Guard::Pump:
            // Goes into `mechanism`, unlike the other guards. It shares its axis at y = 0.042 with
            // the tube magazine, and its larger radius lets it surround that tube.
            Round(draft.mechanism, from + 0.05f, to, 0.042f, 0.023f, gun.furniture);
            // The grooves start 0.07 into the guard, so three fewer fit. A guard from 0.17 to 0.34
            // gives 7 - 3 = 4. It must be at least about 0.095 long, or no groove is left to
            // repeat.
            Round(draft.mechanism, from + 0.07f, from + 0.076f, 0.042f, 0.0245f, gun.furniture.Shaded(0.55f))
                .Repeat(along(0.02f) - 3, AxisX * 0.02f);
            break;
        case Guard::Sleeve:
            Round(mesh, from, to, Bore, 0.031f, gun.furniture);
            // A thinner jacket continues from the guard to just before the muzzle, so the barrel
            // must reach more than 0.004 past the guard.
            Round(mesh, to, gun.barrelEnd - 0.004f, Bore, 0.022f, gun.metal);
            break;
    }
}

/// A box that hangs from `top` and bends forward by `bend` degrees over its length.
void BoxMagazine(MeshBuilder& mesh, Vec2 top, Vec2 size, float bend, Surface material) {
    // More segments make the curve smoother without changing the magazine's length, as each step
    // covers an equal share of it.
    constexpr int Segments = 4;
    // Walks down the centre line and sets a corner on either side at each station. A bend of 42
    // gives stations at 0, 10.5, 21, 31.5 and 42 degrees; a negative bend leans backwards.
    const auto strip = [&](float halfWidth, int first) {
        Outline front, back;
        Vec2 at = top;
        for (int i = 0; i <= Segments; ++i) {
            const float angle = bend * i / Segments;
            if (i >= first) {
                front.push_back(at + Direction(angle) * halfWidth);
                // Inserted at the start so that the back edge runs from bottom to top. Joined to
                // the front edge, which runs downwards, it closes the outline without crossing
                // itself.
                back.insert(back.begin(), at - Direction(angle) * halfWidth);
            }
            // Advances even for stations before `first`, so a strip that starts lower still
            // follows the same curve.
            at += Direction(angle - 90) * (size.y / Segments);
        }
        return Joined({front, back});
    };
    Slab(mesh, strip(size.x / 2, 0), 0.027f, material);
    // A darker rib down the middle. It starts a quarter of the way down and is 0.002 thicker than
    // the box, so it shows on both sides.
    mesh.Extrude({.outline = strip(size.x / 9, 1), .depth = 0.029f, .material = material.Shaded(0.55f)});
}

void Magazine(Draft& draft, const LongGun& gun) {
    MeshBuilder& mesh = draft.magazine;
    // The box is a little deeper than the round is long: 0.058 for a rifle, 0.04 for a submachine
    // gun.
    const float front = gun.calibre.receiver, depth = gun.calibre.round.x + 0.012f;
    // The well is the middle of the magazine's top. For a rifle it lies at x = 0.149, which leaves
    // 0.012 between the box and the front of the receiver. At y = 0.04 the top is hidden inside
    // the body above it.
    const Vec2 well(gun.stock == Stock::Bullpup ? -0.16f : front - 0.012f - depth / 2, 0.04f);
    switch (gun.feed) {
        // Ignores the well and continues the pistol grip downwards, leaning back with it.
        case Feed::InGrip: BoxMagazine(mesh, {-0.016f, -0.05f}, {0.036f, 0.1f}, -10, Steel); break;
        case Feed::Straight: BoxMagazine(mesh, well, {depth, 0.15f}, 10, Steel); break;
        // Walnut furniture gets a copper magazine, any other a blued one, so changing a row's
        // furniture can change its magazine too.
        case Feed::Curved: BoxMagazine(mesh, well, {depth, 0.19f}, 42, gun.furniture == Walnut ? Copper : Blued); break;
        case Feed::Deep: BoxMagazine(mesh, well, {0.095f, 0.17f}, 0, gun.furniture); break;
        case Feed::Drum:
            mesh.Lathe({.at = {well.x + 0.02f, -0.025f, 0},
                        .axis = AxisZ,
                        .profile = {{0.055f, -0.035f}, {0.068f, -0.025f}, {0.068f, 0.025f}, {0.055f, 0.035f}},
                        .material = Blued,
                        .sides = 14});
            // At 0.076 against the drum's 0.07, the star stands out 0.003 on both faces.
            mesh.Extrude({.at = {well.x + 0.02f, -0.025f, 0},
                          .outline = Star(0.014f, 0.042f, 5),
                          .depth = 0.076f,
                          .material = gun.furniture});
            break;
        case Feed::Tube:
            Round(mesh, front, gun.barrelEnd - 0.03f, 0.042f, 0.012f, Steel);
            // A clamp that ties the tube to the barrel above it, close to the tube's front end.
            Inlay(mesh, {gun.barrelEnd - 0.06f, 0.028f}, {gun.barrelEnd - 0.045f, Bore}, 0.027f, gun.metal);
            break;
        case Feed::Twin:
            // The upper barrel; the lower one comes from DrawLongGun like any other. Their axes
            // are 0.024 apart, less than two shotgun radii, so they touch along their length.
            Round(mesh, front, gun.barrelEnd, Bore + 0.024f, gun.calibre.barrel, Blued);
            // A thin dark cap on the end, narrower than the barrel, makes it look hollow.
            Round(mesh, gun.barrelEnd, gun.barrelEnd + 0.001f, Bore + 0.024f, gun.calibre.barrel * 0.72f, Recess);
            break;
        case Feed::Breech:
            Round(mesh, front, front + 0.09f, Bore, gun.calibre.barrel + 0.007f, Steel);
            Round(mesh, front + 0.06f, front + 0.075f, Bore, gun.calibre.barrel + 0.008f, Brass);
            break;
        case Feed::Revolving:
            Chambers(draft, front + 0.015f, front + 0.135f, 0.075f, gun.furniture);
            // A strap over the cylinder. It belongs to the frame, not to the magazine, and bridges
            // the open space from the receiver to the guard's end.
            Inlay(draft.frame, {front, Top}, {gun.guardEnd, Top + 0.016f}, 0.024f, gun.metal);
            break;
    }
}

// clang-format off
const std::map<std::string, LongGun> LongGuns{
    {"weapon_submachine_1", {Submachine, 0.18f, 0.23f, Stock::Wire,       Guard::None,    Feed::InGrip,    Sight::Irons,  Muzzle::Plain,      Blued,  Polymer}},
    {"weapon_submachine_2", {Submachine, 0.27f, 0.31f, Stock::None,       Guard::Upright, Feed::Straight,  Sight::Irons,  Muzzle::Plain,      Steel,  Polymer}},
    {"weapon_submachine_3", {Submachine, 0.19f, 0.2f,  Stock::None,       Guard::Upright, Feed::InGrip,    Sight::Dot,    Muzzle::Suppressor, Olive,  Polymer}},
    {"weapon_submachine_4", {Submachine, 0.26f, 0.28f, Stock::Wire,       Guard::Ribbed,  Feed::Curved,    Sight::Dot,    Muzzle::Suppressor, Blued,  Navy}},
    {"weapon_submachine_5", {Submachine, 0.25f, 0.27f, Stock::Wire,       Guard::Railed,  Feed::InGrip,    Sight::Scope,  Muzzle::Suppressor, Sand,   Sand}},
    {"weapon_submachine_6", {Submachine, 0.3f,  0.33f, Stock::Telescopic, Guard::Railed,  Feed::Straight,  Sight::Dot,    Muzzle::Brake,      Blued,  Ivory}},
    {"weapon_submachine_7", {Submachine, 0.26f, 0.33f, Stock::Wire,       Guard::Wooden,  Feed::Curved,    Sight::Irons,  Muzzle::Brake,      Blued,  Walnut}},
    {"weapon_rifle_1",      {Rifle,      0.43f, 0.58f, Stock::Solid,      Guard::Ribbed,  Feed::Straight,  Sight::Handle, Muzzle::Brake,      Blued,  Polymer}},
    {"weapon_rifle_2",      {Rifle,      0.36f, 0.55f, Stock::Solid,      Guard::Wooden,  Feed::Curved,    Sight::Irons,  Muzzle::Brake,      Blued,  Walnut}},
    {"weapon_rifle_3",      {Rifle,      0.43f, 0.6f,  Stock::Solid,      Guard::Ribbed,  Feed::Straight,  Sight::Scope,  Muzzle::Brake,      Blued,  Olive}},
    {"weapon_rifle_4",      {Rifle,      0.4f,  0.53f, Stock::Telescopic, Guard::Railed,  Feed::Curved,    Sight::Dot,    Muzzle::Brake,      Steel,  Polymer}},
    {"weapon_rifle_5",      {Rifle,      0.34f, 0.52f, Stock::Wire,       Guard::Sleeve,  Feed::Curved,    Sight::Dot,    Muzzle::Plain,      Blued,  Polymer}},
    {"weapon_rifle_6",      {Rifle,      0.34f, 0.54f, Stock::Wire,       Guard::Upright, Feed::Deep,      Sight::Irons,  Muzzle::Brake,      Steel,  Navy}},
    {"weapon_rifle_7",      {Rifle,      0.28f, 0.42f, Stock::Bullpup,    Guard::Railed,  Feed::Curved,    Sight::Handle, Muzzle::Brake,      Olive,  Olive}},
    {"weapon_rifle_8",      {Rifle,      0.45f, 0.52f, Stock::Telescopic, Guard::Railed,  Feed::Drum,      Sight::Dot,    Muzzle::Brake,      Blued,  Ivory}},
    {"weapon_rifle_9",      {Rifle,      0.42f, 0.48f, Stock::Telescopic, Guard::Railed,  Feed::Straight,  Sight::Scope,  Muzzle::Suppressor, Sand,   Sand}},
    {"weapon_shotgun_1",    {Shotgun,    0.34f, 0.41f, Stock::None,       Guard::Pump,    Feed::Tube,      Sight::Irons,  Muzzle::Brake,      Blued,  Polymer}},
    {"weapon_shotgun_2",    {Shotgun,    0.4f,  0.62f, Stock::Hunting,    Guard::Pump,    Feed::Tube,      Sight::Irons,  Muzzle::Plain,      Blued,  Walnut}},
    {"weapon_shotgun_3",    {Shotgun,    0.36f, 0.58f, Stock::Hunting,    Guard::Wooden,  Feed::Twin,      Sight::Irons,  Muzzle::Plain,      Nickel, Walnut}},
    {"weapon_shotgun_4",    {Shotgun,    0.38f, 0.52f, Stock::Telescopic, Guard::Pump,    Feed::Tube,      Sight::Dot,    Muzzle::Brake,      Steel,  Navy}},
    {"weapon_shotgun_5",    {Shotgun,    0.38f, 0.42f, Stock::Solid,      Guard::Railed,  Feed::Drum,      Sight::Scope,  Muzzle::Suppressor, Blued,  Signal}},
    {"weapon_launcher_1",   {Launcher,   0.28f, 0.34f, Stock::Telescopic, Guard::Upright, Feed::Breech,    Sight::Ladder, Muzzle::Plain,      Olive,  Polymer}},
    {"weapon_launcher_2",   {Launcher,   0.3f,  0.46f, Stock::Hunting,    Guard::Wooden,  Feed::Breech,    Sight::Ladder, Muzzle::Plain,      Blued,  Walnut}},
    {"weapon_launcher_3",   {Launcher,   0.4f,  0.46f, Stock::Telescopic, Guard::Upright, Feed::Revolving, Sight::Dot,    Muzzle::Plain,      Blued,  Sand}},
};
// clang-format on

}  // namespace

// Returns false and draws nothing if the table has no such id.
bool DrawLongGun(Draft& draft, const std::string& weaponId) {
    if (!LongGuns.contains(weaponId)) return false;
    const LongGun& gun = LongGuns.at(weaponId);
    Receiver(draft, gun);
    Trigger(draft, gun.metal);
    Butt(draft, gun);
    Handguard(draft, gun);
    Magazine(draft, gun);
    // Stays blued whatever metal the row gives to the receiver.
    Barrel(draft, gun.calibre.receiver, gun.barrelEnd, gun.calibre.barrel, gun.muzzle, Blued);
    // The rear sight stands on the receiver, the front one 0.012 before the muzzle and sunk 0.002
    // into the barrel, so that no gap shows beneath it.
    Sights(draft, gun.sight, {-0.02f, Top}, {gun.barrelEnd - 0.012f, Bore + gun.calibre.barrel - 0.002f});
    return true;
}

}  // namespace content::weapon
