/*
 * Models the heaps of coins, ammunition and fuel that illustrate shop packs, and registers one
 * picture for each pack. A shelf joins a heap function with six pack ids, and an id's position in
 * that list is the rank handed to the function, which decides how much is piled up. PhotographHeap
 * builds the heap into one mesh with one material and takes the picture when the resource is
 * loaded. The scatter comes from sines of the index, not from random numbers, so a heap looks the
 * same each time.
 */
#include <array>

#include "content/models/course/CourseModels.h"
#include "content/pictures/Pictures.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Photograph.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;
using Pickup = KQ::PickupItem::ItemType;

namespace {

constexpr Color Brass = Rgb(0xe2a82e);
constexpr Color Timber = Rgb(0xb98a52);
constexpr Color Olive = Rgb(0x5c7040);
constexpr Color Iron = Rgb(0x39404c);

// Each heap is drawn for a `rank` from 0, the smallest pack, to 5.

void CoinStack(MeshBuilder& mesh, Vec3 at, int coins) {
    constexpr float Thickness = 0.13f;
    for (int i = 0; i < coins; ++i) {
        // Coins slip by up to 0.035 along x and z. Adding at.x to the phase makes stacks at
        // different x lean differently.
        const Vec3 slip = 0.035f * Vec3(std::sin(2.4f * i + at.x), 0, std::cos(3.1f * i));
        // Profile points are {radius, height}. The last two turn inwards and down, which gives the
        // coin a raised rim. Alternate coins are darker, so that the stack does not read as one
        // cylinder.
        mesh.Lathe(
            {.at = at + slip + AxisY * (Thickness * i),
             .profile =
                 {{0.4f, 0}, {0.44f, 0.03f}, {0.44f, 0.1f}, {0.4f, Thickness}, {0.34f, Thickness}, {0.33f, 0.1f}},
             .material = Surface(PickupGold.Shaded(i % 2 ? 1 : 0.88f), 0, 0.25f),
             .sides = 18});
    }
}

/// Open and brimming.
void Chest(MeshBuilder& mesh, Color color) {
    constexpr Vec3 Size{2.6f, 1.2f, 1.5f};
    mesh.Box({.at = {0, Size.y / 2, 0}, .size = Size, .bevel = 0.06f, .material = color});
    mesh.Box({.at = {0.95f, Size.y / 2, 0}, .size = {0.22f, 1.24f, 1.56f}, .bevel = 0.03f, .material = Brass})
        .MirrorX();
    mesh.Box({.at = {0, 0.9f, -0.77f}, .size = {0.36f, 0.44f, 0.1f}, .bevel = 0.04f, .material = Brass});
    mesh.Group([&](MeshBuilder& lid) {
            lid.Box({.size = {Size.x, 0.35f, Size.z}, .bevel = 0.1f, .material = color});
            lid.Box({.at = {0, -0.15f, 0}, .size = {2.3f, 0.1f, 1.2f}, .material = Rgb(0x9c1f30)});
        })
        .Rotate({105, 0, 0})
        .Move({0, 1.95f, 1.05f});
    // A brass mound fills the chest up to its rim, so the real coins below need to form only a top
    // layer.
    mesh.Ellipsoid({.at = {0, Size.y, 0}, .size = {2.4f, 0.7f, 1.35f}, .material = Brass});
    for (int i = 0; i < 22; ++i) {
        // Steps of 2.4 radians, close to the golden angle, with a radius that grows as a square
        // root, spread the coins evenly over a unit disc. The height drops with the squared
        // radius: the first coin lies at 1.7 and the last, with 21/22, at about 1.37. Halving y
        // fits the disc to the chest's depth.
        const Vec2 place = std::sqrt(i / 22.f) * Vec2(std::cos(2.4f * i), std::sin(2.4f * i));
        mesh.Add(*PickupMesh(Pickup::coin))
            .Scale(0.6f)
            .Rotate({55 + 25 * std::sin(1.7f * i), 40 * place.x, 0})
            .Move({place.x, Size.y + 0.5f - 0.35f * glm::dot(place, place), 0.5f * place.y});
    }
}

void Coins(MeshBuilder& mesh, int rank) {
    constexpr std::array<Vec3, 7> Loose{{{0, 0, 0},
                                         {-0.9f, 0, -0.2f},
                                         {0.85f, 0, 0.3f},
                                         {-0.5f, 0, 0.8f},
                                         {0.3f, 0, 1.1f},
                                         {-1.4f, 0, 0.6f},
                                         {1.3f, 0, -0.5f}}};
    constexpr std::array<Vec3, 6> AroundChest{
        {{1.8f, 0, -0.2f}, {-1.8f, 0, -0.3f}, {1.2f, 0, -1.3f}, {-1.1f, 0, -1.35f}, {1.9f, 0, 0.7f}, {-1.9f, 0, 0.6f}}};
    // Ranks 0 to 2 are loose stacks, and ranks 3 to 5 a chest with stacks around it.
    if (rank < 3) {
        // Gives 2, 4 or 6 stacks. From the fourth on they stand further back and get 5 more coins,
        // so that they show over the front ones: rank 2 has 8, 6, 4, 13, 11 and 9.
        for (int i = 0; i < 2 * rank + 2; ++i) CoinStack(mesh, Loose[i], 4 + 2 * rank - i % 3 * 2 + (i > 2 ? 5 : 0));
        mesh.Add(*PickupMesh(Pickup::coin)).Rotate({15, -15, 0}).Move({0.3f, 0.45f, -0.7f});
        return;
    }
    // The index allows ranks 3 to 5 only; a seventh pack would need another colour here.
    Chest(mesh, std::array{Rgb(0x8a5630), Iron, Rgb(0x2a4fa0)}[rank - 3]);
    // Adds 0, 3 or 6 stacks. The third and fourth stand in front of the chest and stay at 4 coins
    // so as not to hide it; the others have 8, 10, 16 and 18.
    for (int i = 0; i < 3 * (rank - 3); ++i) CoinStack(mesh, AroundChest[i], i / 2 == 1 ? 4 : 8 + i * 2);
}

// The row is centred on `middle`, which is at the height of the rounds' bases: six rounds run from
// -0.6 to 0.6 along x. Each is 1 high and points up.
Piece& Rounds(MeshBuilder& mesh, int count, Vec3 middle) {
    constexpr float Spacing = 0.24f;
    return mesh
        .Group([](MeshBuilder& round) {
            round.Lathe(
                {.profile = {{0.11f, 0}, {0.11f, 0.05f}, {0.09f, 0.07f}, {0.105f, 0.1f}, {0.1f, 0.58f}, {0.07f, 0.68f}},
                 .material = Surface(PickupGold, 0, 0.2f)});
            round.Lathe({.profile = {{0.068f, 0.68f}, {0.058f, 0.84f}, {0, 1}}, .material = Rgb(0xe0703a)});
        })
        .Repeat(count, AxisX * Spacing)
        .Move(middle - AxisX * (Spacing * (count - 1) / 2));
}

void AmmoBox(MeshBuilder& mesh, Vec3 at, bool isOpen) {
    mesh.Group([&](MeshBuilder& box) {
            box.Box({.at = {0, 0.45f, 0}, .size = {1.7f, 0.9f, 0.9f}, .bevel = 0.04f, .material = Olive});
            box.Box(
                {.at = {0, 0.85f, 0}, .size = {1.78f, 0.12f, 0.98f}, .bevel = 0.03f, .material = Olive.Shaded(0.75f)});
            // 2 cm larger than the box in width and depth, the yellow band stands out 1 cm all
            // round.
            box.Box({.at = {0, 0.42f, 0}, .size = {1.72f, 0.16f, 0.92f}, .material = Rgb(0xf5c62e)});
            box.Box({.at = {0.55f, 0.7f, -0.48f}, .size = {0.16f, 0.3f, 0.06f}, .material = Iron}).MirrorX();
            // The box is solid, so an open one is only suggested: two rows of rounds are sunk into
            // it from y = 0.5, and their upper parts show above the lid band, which ends at 0.91.
            if (isOpen) Rounds(box, 6, {0, 0.5f, 0.18f}).MirrorZ();
        })
        .Move(at);
}

/// A box magazine standing on its floor plate, with the top round showing at its lips.
void Magazine(MeshBuilder& mesh, Vec3 at, float lean) {
    mesh.Group([](MeshBuilder& magazine) {
            magazine.Box({.at = {0, 0.55f, 0}, .size = {0.42f, 1.1f, 0.16f}, .bevel = 0.03f, .material = Iron});
            magazine.Box(
                {.at = {0, 0.03f, 0}, .size = {0.5f, 0.07f, 0.22f}, .bevel = 0.02f, .material = Iron.Shaded(0.7f)});
            magazine.Box({.at = {0, 0.6f, -0.085f}, .size = {0.3f, 0.5f, 0.01f}, .material = Iron.Shaded(1.3f)});
            // Scaled to 0.7 and laid along +x, the round has a radius of 0.077, so at y = 1.18 it
            // rests just above the magazine's top at 1.1. The turn has to come before the move, or
            // it would swing the round away.
            Rounds(magazine, 1, Vec3(0)).Scale(Vec3(0.7f)).Rotate({0, 0, -90}).Move({-0.22f, 1.18f, 0});
        })
        .Rotate({0, 0, lean})
        .Move(at);
}

// The boards' top is at y = 0, so goods that stand on the ground also stand on the pallet. The
// steps are chosen so that the outer boards end at the edges: a depth of 1.6 gives centres from
// -0.65 to 0.65, 0.325 apart.
void Pallet(MeshBuilder& mesh, Vec2 size) {
    mesh.Box({.at = {0, -0.04f, 0.15f - size.y / 2}, .size = {size.x, 0.08f, 0.3f}, .material = Timber})
        .Repeat(5, AxisZ * (size.y - 0.3f) / 4.f);
    mesh.Box({.at = {0.12f - size.x / 2, -0.18f, 0}, .size = {0.24f, 0.2f, size.y}, .material = Timber.Shaded(0.7f)})
        .Repeat(3, AxisX * (size.x - 0.24f) / 2.f);
}

void Ammunition(MeshBuilder& mesh, int rank) {
    if (rank == 0) Rounds(mesh, 3, Vec3(0));
    // The lean runs 8, 0, -8 degrees from left to right, which spreads the tops outwards.
    if (rank == 1) {
        // Loaded magazines, fanned, with a few rounds to spare in front.
        for (int i = 0; i < 3; ++i) Magazine(mesh, {0.5f * (i - 1), 0, 0.2f}, 8.f * (1 - i));
        Rounds(mesh, 2, {0, 0, -0.35f});
    }
    if (rank == 2) AmmoBox(mesh, Vec3(0), true);
    if (rank < 3) return;
    // A stepped pile, with its top box open.
    const int tiers = rank == 5 ? 3 : 2;
    // Rank 3 stacks two single boxes, rank 4 has 2 and 1, rank 5 has 3, 2 and 1. The spacing of
    // 1.82 and the tier height of 0.92 just clear the lid band, 1.78 wide and ending at 0.91, so
    // that boxes do not cut into each other.
    for (int tier = 0; tier < tiers; ++tier) {
        const int boxes = rank == 3 ? 1 : tiers - tier;
        for (int i = 0; i < boxes; ++i)
            AmmoBox(mesh, {1.82f * (i - (boxes - 1) / 2.f), 0.92f * tier, 0}, tier == tiers - 1);
    }
    if (rank > 3) Pallet(mesh, {1.9f * tiers, 1.6f});
}

void Jerrycans(MeshBuilder& mesh, int rank) {
    constexpr std::array<glm::ivec3, 6> Counts{{{1, 1, 1}, {2, 1, 1}, {2, 1, 2}, {3, 1, 3}, {3, 2, 3}, {4, 3, 4}}};
    constexpr Vec3 Pitch{0.68f, 0.9f, 0.36f};
    const glm::ivec3 count = Counts[rank];
    // Each repeat multiplies the one before, so the top rank shows 4 x 3 x 4 = 48 cans. The move
    // centres the block in x and z but lifts it by a fixed 0.423 whatever the number of layers, so
    // that it grows upwards from the same base.
    mesh.Add(*PickupMesh(Pickup::fuel))
        .Repeat(count.x, AxisX * Pitch)
        .Repeat(count.y, AxisY * Pitch)
        .Repeat(count.z, AxisZ * Pitch)
        .Move(Vec3(1 - count.x, 0.94f, 1 - count.z) * Pitch / 2.f);
    if (rank > 2) Pallet(mesh, {Pitch.x * count.x + 0.3f, Pitch.z * count.z + 0.4f});
}

struct Shelf {
    void (*heap)(MeshBuilder&, int rank);
    std::array<const char*, 6> packs;
};

constexpr Shelf Shelves[] = {
    {Coins, {"01", "02", "03", "04", "05", "06"}},
    {Ammunition, {"27", "28", "29", "29a", "29b", "29c"}},
    {Jerrycans, {"33", "34", "35", "36", "37", "38"}},
};

TexturePtr PhotographHeap(const Shelf& shelf, int rank) {
    const auto build = [&](Object& holder) {
        MeshBuilder mesh;
        shelf.heap(mesh, rank);
        AddMesh(holder, mesh.Build(), {MakeMaterial({.gloss = 0.5f, .rim = 0.2f})});
    };
    // The zoom rises from 0.72 at rank 0 to 1 at rank 5, which helps a larger pack to look larger.
    return PhotographModel(build, {.size = {324, 288}, .yaw = -24, .pitch = 20, .zoom = 0.72f + 0.056f * rank});
}

}  // namespace

void RegisterShopPictures() {
    for (const Shelf& shelf : Shelves) {
        for (int rank = 0; rank < std::ssize(shelf.packs); ++rank) {
            // `rank` is copied because the loop variable is gone by the time the picture is taken,
            // whereas the shelf is in a static table and can be referred to.
            Resources<const Texture>::Register(fmt::format("Ui/Images/ShopIllustrations/shoppack{}", shelf.packs[rank]),
                                               [&shelf, rank] { return PhotographHeap(shelf, rank); });
        }
    }
}

}  // namespace content
