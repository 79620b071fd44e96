/*
 * Lists the riders for three contact sheets: suits, gear and poses. Standing and Seated return
 * builders that make a figure from a template and put its gear on; Seated also builds a bare frame
 * and ties the hands and feet to it. The pose sheet adds an act to each seated rider, such as
 * Holding or Crash, which finds the rider below the frame and sets it going before the picture.
 */
#include "content/models/RiderSuits.h"
#include "content/models/figure/Figure.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/RiderCharacter.h"
#include "playtest/gallery/Sheets.h"

namespace playtest {
using namespace engine;
namespace {

constexpr float FromTheFront = -160;  ///< a yaw that shows a figure's face and right side
constexpr float FromBehind = -50;

// The choices of outfit that a builder applies to a figure. They are indices; the figure must have
// an OutfitWearer.
struct Gear {
    int helmet = 0;
    int backpack = 0;
    int skinColor = 1;

    void PutOn(Object& figure) const {
        KQ::OutfitWearer& wearer = *figure.Get<KQ::OutfitWearer>();
        wearer.ShowHelmet(helmet);
        wearer.ShowBackpack(backpack);
        wearer.ShowSkinColor(skinColor);
    }
};

// Ranks past the last suit start again at the first, so a sheet can have more figures than there
// are suits: if there were 10, rank 11 would wear suit 1. The rank must not be negative.
std::string SuitId(int rank, bool male) {
    return std::string(content::RiderSuits()[rank % content::RiderSuits().size()].id) + (male ? "_m" : "_f");
}

Builder Standing(const std::string& id, Gear gear) {
    return [=](Object& holder) { gear.PutOn(Instantiate("Suits/" + id, Placement{.parent = holder})); };
}

/// On a frame that has nothing but a typical seat, grips and pegs, so that the whole pose can be seen.
Builder Seated(const std::string& id, Gear gear) {
    return [=](Object& frame) {
        // The frame runs along x and its sides are told apart by z: multiplying by otherSide turns
        // the left grip at z = 0.34 into the right one at -0.34.
        const Vec3 seat(-0.2f, 0.95f, 0), grip(0.38f, 1.17f, 0.34f), peg(-0.1f, 0.4f, 0.2f), otherSide(1, 1, -1);
        const Color steel = Rgb(0x9aa4b0);
        MeshBuilder mesh;
        // Set 0.04 lower, half of its height of 0.08, so that the rider's seat point is not in the
        // middle of the board.
        mesh.Box({.at = seat - AxisY * 0.04f, .size = {0.9f, 0.08f, 0.2f}, .bevel = 0.02f, .material = steel});
        mesh.Tube({.from = grip * otherSide, .to = grip, .radius = 0.015f, .material = steel});
        mesh.Tube({.from = peg * otherSide, .to = peg, .radius = 0.015f, .material = steel});
        mesh.Torus({.at = {0.8f, 0.36f, 0}, .radius = 0.33f, .thickness = 0.06f, .material = steel}).MirrorX();
        AddMesh(frame.CreateChild("Frame"), mesh.Build());

        // The quarter turn lines the rider up with x, along which the grips at 0.38 lie ahead of
        // the seat at -0.2.
        Object& rider = Instantiate("Riders/" + id, {frame, seat, Euler(0, 90, 0)});
        // The order is left grip, right grip, left peg, right peg. The points are children of the
        // frame, so they move with it.
        rider.Get<KQ::CharacterIk>()->SetupIkPoints(
            frame.CreateChild("LeftGrip", grip), frame.CreateChild("RightGrip", grip * otherSide),
            frame.CreateChild("LeftPeg", peg), frame.CreateChild("RightPeg", peg * otherSide));
        gear.PutOn(rider);
    };
}

// Gives an act that puts the rider into one riding state; the second flag of ChangeStateCheck
// stays false in each pose.
auto Holding(bool isGrounded, bool isBraking, bool isLeanBack, bool isLeanFront) {
    return [=](Object& frame) {
        frame.GetInChildren<KQ::CharacterIk>()->ChangeStateCheck(isGrounded, false, isBraking, isLeanBack, isLeanFront);
    };
}

auto AimingAt(Vec3 place) {
    // The target is created only when the act runs, as a child of the frame, so the place is
    // measured from the frame.
    return [=](Object& frame) {
        frame.GetInChildren<KQ::CharacterIk>()->ActionObjectEnterInContact_fire(frame.CreateChild("Target", place), {});
    };
}

void Land(Object& frame) {
    frame.GetInChildren<KQ::CharacterIk>()->GroundReception();
}

void Crash(Object& frame) {
    // Relies on the child named "Frame" that Seated makes, so this act fits only seated exhibits.
    // Hiding it leaves the fallen rider in view.
    frame.FindChild("Frame")->SetActive(false);
    // Without a ground the ragdoll would go on falling through the 6 seconds that the "fallen"
    // pose waits.
    frame.CreateChild("Ground", -AxisY).Add<BoxCollider>(Vec3(100, 2, 100));
    KQ::RiderCharacter& rider = *frame.GetInChildren<KQ::RiderCharacter>();
    rider.EnableRagdoll({9, 2, 0});
    rider.Owner().SetParent(frame);  // to stay in the picture
}

}  // namespace

std::vector<Exhibit> RiderSuitExhibits() {
    std::vector<Exhibit> exhibits;
    for (const bool male : {true, false}) {
        for (int rank = 0; rank < std::ssize(content::RiderSuits()); ++rank) {
            const std::string id = SuitId(rank, male);
            exhibits.push_back(
                {id, Standing(id, {.skinColor = rank % content::SkinColorCount}), {.yaw = FromTheFront, .pitch = 5}});
        }
    }
    return exhibits;
    // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the analyser loses the std::function in the vector
}

std::vector<Exhibit> RiderGearExhibits() {
    std::vector<Exhibit> exhibits;
    for (int i = 0; i < 12; ++i) {
        // The first six go without a helmet, the others take helmets 1 and 2 in turn: i = 6 gets 1
        // and i = 7 gets 2. The yaw below turns each row of six from -160 to -100, so the heads
        // are seen from several sides.
        const Gear gear{.helmet = i < 6 ? 0 : 1 + i % 2, .skinColor = i % content::SkinColorCount};
        exhibits.push_back({fmt::format("helmet {}, skin {}", gear.helmet, gear.skinColor),
                            Standing(SuitId(i, i % 4 < 2), gear),
                            {.yaw = FromTheFront + 12 * (i % 6), .pitch = 3, .zoom = 3.6f, .shift = {0, 0.35f}}});
    }
    for (int i = 0; i < 6; ++i) {
        // Each backpack from 0 to 2 comes twice, first on a male suit and then on a female one.
        const Gear gear{.helmet = i % 3, .backpack = i % 3};
        exhibits.push_back({fmt::format("backpack {}", gear.backpack),
                            Standing(SuitId(i, i < 3), gear),
                            {.yaw = FromBehind, .zoom = 1.8f, .shift = {0, 0.2f}}});
    }
    return exhibits;
}

std::vector<Exhibit> RiderPoseExhibits() {
    // Poses that leave out the last two values are photographed after 1 second at yaw 0.
    const struct {
        const char* caption;
        std::function<void(Object&)> act;
        float seconds = 1;
        float yaw = 0;
    } poses[] = {
        {"at ease", Holding(true, false, false, false)},
        {"braking", Holding(true, true, false, false)},
        {"leaning back", Holding(true, false, true, false)},
        {"leaning forward", Holding(true, false, false, true)},
        {"leaning back in the air", Holding(false, false, true, false)},
        {"leaning forward in the air", Holding(false, false, false, true)},
        {"landing", Land, 0.13f},
        {"at ease, from the front", Holding(true, false, false, false), 1, -60},
        {"aiming ahead", AimingAt({15, 5, 0})},
        {"aiming behind", AimingAt({-15, 2, 0})},
        {"falling", Crash, 0.7f},
        {"fallen", Crash, 6},
    };
    std::vector<Exhibit> exhibits;
    for (const auto& [caption, act, seconds, yaw] : poses) {
        const int i = static_cast<int>(exhibits.size());
        // The backpack changes every four poses, which is one row of this sheet: poses 0 to 3 have
        // 0, 4 to 7 have 1 and 8 to 11 have 2.
        const Gear gear{.helmet = i % 3, .backpack = i / 4};
        exhibits.push_back({caption, Seated(SuitId(i, i < 6), gear), {.yaw = yaw, .pitch = 10}, act, seconds});
    }
    return exhibits;
}

}  // namespace playtest
