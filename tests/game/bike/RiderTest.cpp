/*
 * Seats a rider on a bare vehicle made of two grips and two pegs and checks that the hands and
 * feet hold on while the body shifts, crouches, aims or tumbles. Seat() creates the rider and
 * hands the four points to its CharacterIk; the tests then call the controls, let time pass and
 * measure bones in world space. The last tests turn the rider into a ragdoll, which must part from
 * the vehicle and come to rest on the ground.
 */
#include "content/models/figure/Figure.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Riders.h"
#include "engine/anim/MultiPositionConstraint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/RiderCharacter.h"
#include "game/bike/RidingPose.h"
#include "support/GameTest.h"

namespace KQ {
namespace {

using namespace engine;
using test::IsNear;

class RiderTest : public test::GameTest {
protected:
    RiderTest() {
        // Materials, sounds and rider templates must be registered before Seat() can instantiate a
        // rider.
        content::RegisterFigureMaterials();
        content::RegisterSounds();
        content::RegisterRiders();
    }

    void Seat(const std::string& suit = "1a_civil_mecano_m") {
        // One rider at a time: a test may seat several in turn, and skeleton and ik are fetched
        // anew for each.
        if (rider) rider->Destroy();
        rider = Instantiate("Riders/" + suit, {vehicle, {-0.2f, 0.95f, 0}, Euler(0, 90, 0)});
        skeleton = rider->GetInChildren<Skeleton>();
        ik = rider->Get<CharacterIk>();
        ik->SetupIkPoints(leftGrip, rightGrip, leftPeg, rightPeg);
        // The limbs reach the grips and pegs when a frame is run, so bones are not to be measured
        // before this.
        Tick();
    }

    Vec3 At(Bone bone) const { return (*skeleton)[bone].Position(); }
    // The bone sits at the wrist, so the offset from fist to wrist is applied backwards to find
    // the point that grips.
    Vec3 Fist(Bone hand) const { return (*skeleton)[hand].TransformPoint(-FistToWrist); }
    Vec3 Instep(Bone foot) const { return (*skeleton)[foot].TransformPoint(-InstepToAnkle); }

    void ExpectHoldingOn() const {
        EXPECT_THAT(Fist(Bone::LeftHand), IsNear(leftGrip.Position(), 0.01f));
        EXPECT_THAT(Fist(Bone::RightHand), IsNear(rightGrip.Position(), 0.01f));
        EXPECT_THAT(Instep(Bone::LeftFoot), IsNear(leftPeg.Position(), 0.01f));
        EXPECT_THAT(Instep(Bone::RightFoot), IsNear(rightPeg.Position(), 0.01f));
    }

    /// The constraint's own weight, and those of leaning back and forward.
    Vec3 Weights() const {
        const MultiPositionConstraint& constraint = *ik->_multiPositionConstraint;
        return {constraint._weight, constraint._sources[0].weight, constraint._sources[1].weight};
    }

    // Members are initialised in the order of declaration, so the vehicle has to stand before the
    // grips and pegs created as its children.
    Object& vehicle = Object::Create("Vehicle");
    Object& leftGrip = vehicle.CreateChild("LeftGrip", {0.38f, 1.17f, 0.34f});
    Object& rightGrip = vehicle.CreateChild("RightGrip", {0.38f, 1.17f, -0.34f});
    Object& leftPeg = vehicle.CreateChild("LeftPeg", {-0.1f, 0.4f, 0.2f});
    Object& rightPeg = vehicle.CreateChild("RightPeg", {-0.1f, 0.4f, -0.2f});
    Ref<Object> rider;
    Ref<Skeleton> skeleton;
    Ref<CharacterIk> ik;
};

TEST_F(RiderTest, EverySuitOfTheCatalogueRidesAndStands) {
    for (int gender = 0; gender < 2; ++gender) {
        // Switched in both passes, so both genders are covered whichever comes first. The list of
        // suits is set up again because its ids depend on the gender.
        Session().ChangeGender();
        Catalogue().SetupSuits();
        for (const auto& [id, suit] : Catalogue().GetSuitList()) {
            SCOPED_TRACE(id);
            Seat(id);
            ExpectHoldingOn();
            EXPECT_TRUE(Instantiate("Suits/" + id).Get<OutfitWearer>());
        }
    }
}

TEST_F(RiderTest, ShowsTheChosenHelmetBackpackAndSkin) {
    // The looks are chosen before the rider is seated: one press for the helmet, two for the
    // backpack, which gives state 2, and three for the skin, which gives material 3.
    Session().HelmetChange();
    Session().BackpackChange();
    Session().BackpackChange();
    for (int press = 0; press < 3; ++press) Session().ChangeSkinColor();
    Seat();
    for (int state = 0; state < 3; ++state) {
        EXPECT_EQ(ik->_helmets[state]->IsActiveSelf(), state == Session().GetHelmetStatus());
        EXPECT_EQ(ik->_backpacks[state]->IsActiveSelf(), state == 2);
    }
    EXPECT_EQ((*skeleton)[Bone::Head].Get<MeshRenderer>()->GetMaterial(),
              Resources<Material>::Load("Materials/CharacterGame_3"));
}

TEST_F(RiderTest, ShiftsItsWeightWithTheControlsWithoutLettingGo) {
    Seat();
    // Leaning far over, so the hold is tested away from the upright pose as well.
    vehicle.SetEulerAngles({0, 0, 130});
    // The steps run in sequence on one rider, so a row starts from the pose the last one left. The
    // final row shows why that matters: with no button held it keeps the {0.5, 1, 1} of the row
    // before. On the ground the accelerator wins over brake and leaning back, as the fourth row
    // shows with all weights at 0.
    const struct {
        bool grounded, accel, brake, back, front;
        Vec3 weights;
    } steps[] = {
        {false, true, false, true, true, {1, 1, 0}},     {false, true, true, false, false, {1, 1, 0}},
        {false, false, false, false, true, {1, 1, 1}},   {true, true, true, true, false, {0, 0, 0}},
        {true, false, true, true, false, {1, 0, 0.4f}},  {true, false, false, true, true, {1, 1, 0.34f}},
        {true, false, false, false, true, {0.5f, 1, 1}}, {true, false, false, false, false, {0.5f, 1, 1}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        ik->ChangeStateCheck(step.grounded, step.accel, step.brake, step.back, step.front);
        // The blend from the last pose has to be complete within this time.
        RunFor(0.54f);
        EXPECT_THAT(Weights(), IsNear(step.weights, 1e-4f));
        ExpectHoldingOn();
    }
}

TEST_F(RiderTest, CrouchesAtALandingAndReturnsToThePoseOfTheHeldButtons) {
    Seat();
    ik->ChangeStateCheck(true, true, false, false, false);
    RunFor(1);
    const Vec3 head = At(Bone::Head);
    // The controls are not sent again afterwards, so the rider has to find its way back to the
    // accelerating pose by itself.
    ik->GroundReception();
    RunFor(0.12f);
    EXPECT_LT(At(Bone::Head).y, head.y - 0.03f);
    RunFor(0.6f);
    EXPECT_THAT(Weights(), IsNear(Vec3(0), 1e-4f));
    EXPECT_THAT(At(Bone::Head), IsNear(head, 0.02f));
}

TEST_F(RiderTest, PointsTheWeaponAtATargetAndPutsItAwayAfterwards) {
    Seat();
    const Object& weapon = *ik->GetWeaponCarried();
    EXPECT_EQ(ik->GetWeaponCarried(), ik->_weaponPistol);
    // Ahead and above, behind, and to the side.
    for (const Vec3 place : {Vec3(15, 6, 0), Vec3(-15, 1, 0), Vec3(4, 1, 12)}) {
        Object& enemy = Object::Create("Enemy", place);
        ik->ActionObjectEnterInContact_fire(enemy, {});
        RunFor(1.1f);
        EXPECT_TRUE(weapon.IsActiveInHierarchy());
        // The barrel lies along the weapon's right axis. The check on its up axis sees to it that
        // the weapon is not turned over, even when aiming backwards.
        EXPECT_THAT(weapon.Right(), IsNear(glm::normalize(place - weapon.Position()), 0.02f));
        EXPECT_GT(weapon.Up().y, 0.8f);
        EXPECT_THAT(Fist(Bone::RightHand), IsNear(rightGrip.Position(), 0.01f));
        // The target vanishes while still aimed at, and the rider has to get through the next
        // frames without it.
        enemy.Destroy();
        Tick(2);
    }
    ik->ActionObjectExitContact_fire();
    EXPECT_FALSE(weapon.IsActiveSelf());
    RunFor(0.8f);
    ExpectHoldingOn();
}

TEST_F(RiderTest, TheAimWeightDrawsTheAimingHandFromTheGripToTheTarget) {
    Seat();
    Object& enemy = Object::Create("Enemy", {15, 6, 0});
    ik->ActionObjectEnterInContact_fire(enemy, {});
    const IkGoal& hand = ik->_animator->_leftHand;
    for (const float weight : {0.f, 0.5f, 1.f}) {
        ik->UpdateAim(weight);
        Tick();
        // The goal lies on the line from grip to target. At weight 0.5 it is halfway between
        // (0.38, 1.17, 0.34) and (15, 6, 0), at (7.69, 3.585, 0.17).
        EXPECT_THAT(hand.position, IsNear(glm::mix(leftGrip.Position(), enemy.Position(), weight), 0.001f)) << weight;
    }
    ik->UpdateAim(0);
    RunFor(1.1f);
    EXPECT_THAT(Fist(Bone::LeftHand), IsNear(leftGrip.Position(), 0.15f)) << "the hand leaves the grip";
    // At weight 0 the hand stays near the grip, yet the weapon still turns towards the target.
    EXPECT_THAT(ik->GetWeaponCarried()->Right(), IsNear(glm::normalize(enemy.Position() - leftGrip.Position()), 0.1f));
}

TEST_F(RiderTest, StaysOnATumblingVehicleBetweenPhysicsStepsAndLeavesItFromThere) {
    frameSeconds = 1.f / 72;
    Rigidbody& body = vehicle.Add<Rigidbody>(BodyOptions{.mass = 100, .useGravity = false});
    Seat();
    // At 30 units a second and 72 frames, the vehicle moves about 0.42 per frame, so hands even
    // one frame late would miss the tolerance of 0.01 by far.
    body.SetVelocity({30, 0, 0});
    body.SetAngularVelocity({0, 0, 4});
    for (int frame = 0; frame < 40 && !HasFailure(); ++frame) {
        Tick();
        ExpectHoldingOn();
    }

    const Vec3 hips = At(Bone::Hips);
    rider->Get<RiderCharacter>()->EnableRagdoll(Vec3(0));
    // The ragdoll must have left the vehicle by now, or it would be destroyed along with it.
    vehicle.Destroy();
    Tick(3);
    EXPECT_THAT(At(Bone::Hips), IsNear(hips, 0.05f));
}

TEST_F(RiderTest, TheRagdollFliesOnHoldsTogetherAndComesToRest) {
    // A box 2 high and centred at y = -1 has its top at 0, the height the bones are compared with
    // below.
    Object::Create("Ground", -AxisY).Add<BoxCollider>(Vec3(400, 2, 100));
    const std::pair<float, Vec3> crashes[] = {
        {0, {2, 0, 0}}, {-70, {25, -6, 0}}, {170, {12, -14, 0}}, {60, {40, 3, 0}}};
    for (const auto& [pitch, velocity] : crashes) {
        SCOPED_TRACE(pitch);
        vehicle.SetWorldPose({{0, 2, 0}, Euler(0, 0, pitch)});
        Seat();
        const Vec3 start = At(Bone::Hips);
        rider->Get<RiderCharacter>()->EnableRagdoll(velocity);
        EXPECT_FALSE(rider->Parent());
        RunFor(0.06f);
        // The body must carry on at the speed given. For 40 units a second that is 2 units, give
        // or take 0.62.
        EXPECT_NEAR(At(Bone::Hips).x - start.x, velocity.x * 0.05f, velocity.x * 0.015f + 0.02f);

        const auto bodies = rider->GetAllInChildren<Rigidbody>();
        // The heights are measured once all bodies sleep; still moving after 12 seconds counts as
        // a failure.
        EXPECT_TRUE(
            RunUntil([&] { return std::ranges::all_of(bodies, [](auto body) { return body->IsSleeping(); }); }, 12));
        for (const Bone bone : AllBones) {
            EXPECT_GT(At(bone).y, 0);
            EXPECT_LT(At(bone).y, 0.7f);
        }
        // The joint must not have been pulled apart: the thigh keeps its length of 0.42.
        EXPECT_NEAR(glm::distance(At(Bone::LeftThigh), At(Bone::LeftShin)), 0.42f, 0.01f);
        for (const Bone shin : {Bone::LeftShin, Bone::RightShin}) {
            // Turns the shin's long axis into the thigh's frame, where the sign of z tells which
            // way the knee bends.
            EXPECT_GT(((*skeleton)[shin].LocalRotation() * AxisY).z, -0.05f) << "a knee bends backwards";
        }
    }
}

}  // namespace
}  // namespace KQ
