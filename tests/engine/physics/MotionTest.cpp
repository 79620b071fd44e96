/*
 * Moves bodies by velocities, forces, platforms and joints and compares where they get to with
 * figures worked out by hand. Bodies are set up, given a push or a limit, and run for a set time.
 * The expected values fit a physics step of 0.02 s and a gravity of 12, so changing either shifts
 * many of them. Casts and overlaps are checked at the end against a scene at rest.
 */
#include "engine/anim/Tween.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsFixture.h"

namespace test {
using namespace engine;
using Motion = PhysicsTest;

TEST_F(Motion, ADrivenWheelKeepsToAMeshRoadAcrossASeamAt30MetresASecond) {
    constexpr float Radius = 0.36f;
    // The two meshes join at x = 150, where an edge could make the wheel hop.
    Road("Near", -5, 150);
    Road("Far", 150, 400);
    // The limit on its spin is what limits its speed: rolling at 30.5 / Radius turns a second, in
    // radians, moves it at 30.5 m/s.
    Rigidbody& wheel =
        Ball({0, Radius, 0}, Radius,
             {.mass = 18, .inertia = 2, .maxAngularVelocity = 30.5f / Radius, .frozen = Freeze::OffPlane});
    wheel.SetVelocity({30, 0, 0});

    for (int step = 0; step < 600; ++step) {
        // An impulse of 200 on an inertia of 2 would add 100 rad/s, more than the limit of about
        // 85, so the wheel is kept at full spin in each step.
        wheel.AddTorque({0, 0, -200}, ForceMode::Impulse);
        Tick();
        // Stops at the first hop of more than 2 mm and tells where it was.
        ASSERT_NEAR(wheel.Owner().Position().y, Radius, 0.002f) << "at x = " << wheel.Owner().Position().x;
    }
    EXPECT_GT(wheel.Owner().Position().x, 350);
    EXPECT_NEAR(wheel.Velocity().x, 30.5f, 0.2f);
}

TEST_F(Motion, AKinematicPlatformCarriesASpinningWheelAndACrate) {
    Rigidbody& platform =
        Box("Platform", {0, -0.25f, 0}, {40, 0.5f, 4}).Add<Rigidbody>(BodyOptions{.isKinematic = true});
    Object& crate = Box("Crate", {-3, 0.5f, 1.4f}, Vec3(1)).Add<Rigidbody>().Owner();
    RunFor(3);
    // The crate must be asleep before the platform leaves, so that the test also shows it being
    // woken.
    ASSERT_TRUE(crate.Get<Rigidbody>()->IsSleeping());
    Rigidbody& wheel = Ball({0, 0.36f, 0}, 0.36f);
    wheel.SetAngularVelocity({0, 0, -5});
    ContactLog& log = wheel.Owner().Add<ContactLog>();

    // Up and across by 6 each. The crate must end 6 further in x and y, and the wheel 6 higher.
    tween::MoveBody(platform, {6, 5.75f, 0}, 4).SetEase(Ease::InOutSine);
    RunFor(4.1f);
    EXPECT_THAT(crate.Position(), IsNear(Vec3(3, 6.5f, 1.4f), 0.05f));
    EXPECT_NEAR(wheel.Owner().Position().y, 6.36f, 0.02f);
    // A single hit and no part: the wheel did not lose touch on the way up.
    EXPECT_THAT(log.lines, testing::ElementsAre("hit Platform"));
}

TEST_F(Motion, At40MetresASecondNothingMissesAThinWallOrTrigger) {
    // A road turned by 90 degrees serves as a wall across x = 20.
    Road("Wall", -3, 3).SetWorldPose({{20, 0, 0}, Euler(0, 0, 90)});
    ContactLog& gate = Box("Gate", {10, 0, 0}, {0.02f, 4, 4}, true).Add<ContactLog>();
    for (const float radius : {0.36f, 0.04f}) {
        // At 40 m/s a body covers 0.8 m in a step. Starts 0.07 apart over that length make the
        // steps fall at different places about the wall and the gate, so a miss cannot hide behind
        // a lucky start.
        for (int place = 0; place * 0.07f < 0.8f; ++place) {
            const float start = place * 0.07f;
            Rigidbody& ball = Ball({start, 0.3f, 0.1f}, radius, {.useGravity = false});
            ball.SetVelocity({40, 0, 0});
            // Long enough for 32 m, well beyond the wall if nothing stopped the ball.
            RunFor(0.8f);
            EXPECT_LT(ball.Owner().Position().x, 20) << radius << " from " << start;
            // Takes the lines and leaves the log empty for the next ball.
            EXPECT_THAT(std::exchange(gate.lines, {}), testing::ElementsAre("enter Ball", "exit Ball"));
            ball.Owner().Destroy();
            Tick();
        }
    }
}

TEST_F(Motion, EachForceModeGivesItsVelocity) {
    // A push of 10 on a mass of 4: Force gives 10 / 4 * 0.02 = 0.05, Acceleration 10 * 0.02 = 0.2,
    // Impulse 10 / 4 = 2.5 and VelocityChange 10.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 0.05f},
                                                 {ForceMode::Acceleration, 0.2f},
                                                 {ForceMode::Impulse, 2.5f},
                                                 {ForceMode::VelocityChange, 10}};
    for (const auto& [mode, expected] : cases) {
        // Mass and inertia are equal, so one figure serves for both speed and spin. With y frozen,
        // the y part of the force must have no effect.
        Rigidbody& body = Object::Create("Body").Add<Rigidbody>(
            BodyOptions{.mass = 4, .inertia = 4, .angularDrag = 0, .useGravity = false, .frozen = Freeze::PositionY});
        body.AddForce({10, 10, 0}, mode);
        body.AddTorque({0, 0, 10}, mode);
        // The second tick shows that a push acts for one step and is not applied again.
        Tick(2);
        EXPECT_THAT(body.Velocity(), IsNear(Vec3(expected, 0, 0), 1e-3f));
        EXPECT_NEAR(body.AngularVelocity().z, expected, 1e-3f);
    }
}

TEST_F(Motion, AnExplosionFadesWithDistance) {
    Rigidbody& near = Ball({1, 0, 0}, 0.1f);
    Rigidbody& far = Ball({-5, 0, 0}, 0.1f);
    // At a distance of 1 out of 4 the strength is 8 * (1 - 1 / 4) = 6. The lift of 1 puts the
    // origin of the push that far below the centre, so it points along (1, 1, 0). The far ball, at
    // 5, is out of reach.
    for (Rigidbody* body : {&near, &far}) body->AddExplosionForce(8, Vec3(0), 4, 1, ForceMode::Impulse);
    EXPECT_THAT(near.Velocity(), IsNear(glm::normalize(Vec3(1, 1, 0)) * 6.f, 1e-3f));
    EXPECT_EQ(far.Speed(), 0);
}

TEST_F(Motion, FrictionAndBouncinessChangeWhileRunning) {
    Collider& floor = *Box("Floor", {0, -0.5f, 0}, {200, 1, 20}).Get<Collider>();
    Rigidbody& sledge = Box("Sledge", {0, 0.1f, 5}, {1, 0.2f, 1}).Add<Rigidbody>();
    floor._material = sledge.Owner().Get<Collider>()->_material = {.friction = 0};
    sledge.SetVelocity({5, 0, 0});
    RunFor(1);
    EXPECT_NEAR(sledge.Velocity().x, 5, 0.05f);

    // Changes the floor under a sliding body; the sledge itself keeps its friction of 0, so the
    // floor's share must be enough to stop it.
    floor._material = {.friction = 1, .bounciness = 1};
    Rigidbody& ball = Ball({0, 6.3f, 0}, 0.3f);
    RunFor(1.1f);
    EXPECT_NEAR(sledge.Velocity().x, 0, 0.05f);
    // A fall of 6 m takes 1 s and ends at 12 m/s. Thrown back at half of that, 6, the ball has
    // slowed to 4.8 after another 0.1 s.
    EXPECT_NEAR(ball.Velocity().y, 4.8f, 0.6f);
}

TEST_F(Motion, BodiesAreShownBetweenStepsAndWritingAParentMovesThem) {
    Object& parent = Object::Create("Parent");
    Rigidbody& ball = Ball(Vec3(0), 0.5f, {.useGravity = false});
    ball.Owner().SetParent(parent);
    ball.SetVelocity({10, 0, 0});
    // Four frames to a physics step, so positions must be filled in between steps: 10 m/s * 0.005
    // s = 0.05 a frame, without standing still and jumping.
    frameSeconds = 0.005f;
    // Two physics steps pass first, so that there are two poses to move between.
    Tick(8);
    for (int frame = 0; frame < 8; ++frame) {
        const float before = ball.Owner().Position().x;
        Tick();
        EXPECT_NEAR(ball.Owner().Position().x - before, 0.05f, 1e-3f);
    }

    parent.SetPosition({0, 50, 0});
    // Asked before the next tick: the body must be at its new place as soon as the parent is
    // written.
    EXPECT_EQ(Physics::OverlapSphere({0.5f, 50, 0}, 0.1f).size(), 1u);
    Tick(8);
    // Nor may the steps that follow draw it back to the old height.
    EXPECT_EQ(ball.Owner().Position().y, 50);
}

TEST_F(Motion, ASleeperFallsWhenItsFloorGoes) {
    Object& floor = Box("Floor", {0, -0.5f, 0}, {4, 1, 4});
    Rigidbody& crate = Box("Crate", {0, 0.5f, 0}, Vec3(1)).Add<Rigidbody>();
    // The crate has to be asleep first, as a sleeping body is not moved until something wakes it.
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 4));
    floor.SetActive(false);
    RunFor(1);
    EXPECT_LT(crate.Owner().Position().y, -4);
}

TEST_F(Motion, JointsKeepTheirLimitsAndSprings) {
    const auto weight = [](Vec3 position) -> Object& {
        // Without sleep, a weight cannot stop short of the place where its joint would settle.
        return Ball(position, 0.2f, {.mass = 10, .neverSleeps = true}).Owner();
    };
    // The hinge is at the origin, 1 to the left of the weight, which swings down until the lower
    // limit of -20 holds it.
    HingeJoint& gate =
        weight({1, 0, 0}).Add<HingeJoint>(HingeOptions{.anchor = {-1, 0, 0}, .turn = {.lower = -20, .upper = 50}});
    // The entries are x, y and z. Only y may move, on a spring of 1200, which a weight of 10 * 12
    // = 120 presses down by 120 / 1200 = 0.1.
    ConfigurableJoint& strut = weight({5, 0, 0}).Add<ConfigurableJoint>(
        JointOptions{.linear = {{{}, {.lower = -1, .upper = 1, .spring = {1200, 200}}, {}}}});
    HingeJoint& lever = weight({10, 0, 0}).Add<HingeJoint>(HingeOptions{});
    lever.SetSpring({.spring = 20, .damper = 3, .target = 30});
    RunFor(3);
    EXPECT_NEAR(gate.Angle(), -20, 0.5f);
    EXPECT_THAT(strut.Offset(), IsNear(Vec3(0, -0.1f, 0), 0.01f));
    EXPECT_NEAR(lever.Angle(), 30, 0.5f);
}

TEST_F(Motion, AJointHoldsItsBodiesOffThePlaneOnceTheyAreThawed) {
    Rigidbody& post = Ball({0, 0, 0}, 0.2f, {.mass = 10, .useGravity = false, .frozen = Freeze::OffPlane});
    Rigidbody& arm = Ball({1, 0, 0}, 0.2f, {.mass = 10, .useGravity = false, .frozen = Freeze::OffPlane});
    post.Owner().Add<HingeJoint>(HingeOptions{});
    arm.Owner().Add<ConfigurableJoint>(JointOptions{.connected = post, .anchor = {-1, 0, 0}});
    // The joints are made and first run while both bodies are frozen to the plane, so they must
    // take over the axes that thawing sets free.
    RunFor(0.2f);
    for (Rigidbody* body : {&post, &arm}) body->SetFrozen(Freeze::None);
    // A push out of the plane and a spin about x and y, which nothing but the joints now resists.
    arm.SetVelocity({0, 0, 3});
    arm.SetAngularVelocity({2, 1, 0});
    RunFor(1);
    EXPECT_THAT(arm.Owner().Position(), IsNear(Vec3(1, 0, 0), 0.02f));
    EXPECT_THAT(arm.Owner().Rotation() * AxisZ, IsNear(AxisZ, 0.02f));
}

TEST_F(Motion, AJointToTheWorldGoesWhereItsObjectIsPut) {
    Object& holder = Object::Create("Holder");
    Object& lever = Ball({1, 0, 0}, 0.2f, {.mass = 10, .useGravity = false, .neverSleeps = true}).Owner();
    lever.SetParent(holder);
    lever.Add<HingeJoint>(HingeOptions{.anchor = {-1, 0, 0}});
    RunFor(0.2f);
    // The hinge is fixed to the world at the origin. It must go along with the holder, so the
    // lever ends at 1 + 40 and not back at 1.
    holder.SetPosition({40, 3, 0});
    RunFor(1);
    EXPECT_THAT(lever.Position(), IsNear(Vec3(41, 3, 0), 0.01f)) << "and is not pulled back to where it was built";
}

TEST_F(Motion, AJointOutlivesAKinematicSpellAndTheLossOfItsPartner) {
    Rigidbody& hook = Ball({0, 5, 0}, 0.1f, {.isKinematic = true});
    Rigidbody& limb = Ball({1, 5, 0}, 0.1f, {.isKinematic = true});
    limb.Owner().Add<RagdollJoint>(RagdollJointOptions{.connected = hook, .anchor = {-1, 0, 0}});
    RunFor(0.2f);
    // The joint was made between two kinematic bodies and starts to matter once the limb can fall.
    limb.SetKinematic(false);
    RunFor(2);
    // The limb hangs 30 degrees below level, held there by the joint: cos 30 = 0.866 across and
    // sin 30 = 0.5 down from 5.
    EXPECT_THAT(limb.Owner().Position(), IsNear(Vec3(0.866f, 4.5f, 0), 0.02f));
    // With its partner gone, the joint must let go of the limb rather than hold it in the air.
    hook.Owner().Destroy();
    RunFor(1);
    EXPECT_LT(limb.Owner().Position().y, 0);
}

TEST_F(Motion, CastsFindTheNearestColliderThatTheFilterAllows) {
    Road("Road", -5, 5).SetLayer(0);
    Box("Zone", {0, 6, 0}, Vec3(1), true);
    Object& crate = Object::Create("Crate", {0, 2, 0}).SetLayer(3).SetLocalScale(Vec3(2));
    crate.Add<BoxCollider>(Vec3(1));
    const Vec3 above{0, 10, 0};

    const auto hit = Physics::Raycast(above, -AxisY, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->Owner(), &crate);
    // The scale of 2 makes the unit box reach from 1 to 3 in height, so the ray travels 10 - 3 =
    // 7. The zone above it is a trigger and is passed over by default.
    EXPECT_NEAR(hit->distance, 7, 0.02f);
    EXPECT_THAT(hit->normal, IsNear(AxisY, 0.01f));
    // With triggers let in, the zone's top at 6.5 comes first.
    EXPECT_NEAR(Physics::Raycast(above, -AxisY, 20, {.triggers = true})->distance, 3.5f, 0.02f);
    // The mask leaves out the crate on layer 3, so the line reaches the road at 0.
    EXPECT_NEAR(Physics::Linecast(above, -above, {.layers = MaskOf(0)})->distance, 10, 0.02f);
    EXPECT_FALSE(Physics::Raycast(above, -AxisY, 6));
    // The sphere passes 0.3 beside the crate's edge at x = 1 and touches it with its centre
    // sqrt(0.25 - 0.09) = 0.4 above the top: 10 - 3.4 = 6.6.
    EXPECT_NEAR(Physics::SphereCast({1.3f, 10, 0}, 0.5f, -AxisY, 20)->distance, 6.6f, 0.05f);
    // Half way between the road at 0 and the crate's underside at 1, a radius of 0.6 touches both
    // and one of 0.4 neither.
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 0.6f).size(), 2u);
    EXPECT_EQ(Physics::OverlapSphere({0, 0.5f, 0}, 0.4f).size(), 0u);
    EXPECT_THAT(crate.Get<Collider>()->ClosestPoint({5, 2, 0}), IsNear(Vec3(1, 2, 0), 0.01f));
}

}  // namespace test
