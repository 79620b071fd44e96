/*
 * Records in ContactLogs what colliders and triggers report as they meet and part, and compares
 * the lines in order. Solid contacts are logged as hit and part, triggers as enter and exit, each
 * with the name of the other object. Two further tests compare overlaps found by the physics with
 * distances worked out by hand.
 */
#include <random>

#include "engine/physics/PhysicsFixture.h"
#include "engine/scene/Scenes.h"

namespace test {
using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Contacts = PhysicsTest;

TEST_F(Contacts, ReachTheCollidersObjectAndItsBodysObject) {
    ContactLog& road = Road("Road", -5, 5).Add<ContactLog>();
    Object& cart = Object::Create("Cart", {1, 2, 0});
    Rigidbody& body = cart.Add<Rigidbody>(BodyOptions{.frozen = Freeze::Rotation});
    ContactLog& whole = cart.Add<ContactLog>();
    // The foot's sphere reaches 0.5 above the road and drops onto it, while the head meets
    // nothing. The body's own object must log the same as the foot, and the head nothing.
    ContactLog& foot = cart.CreateChild("Foot", {0, -1, 0}).Add<SphereCollider>(0.5f).Owner().Add<ContactLog>();
    ContactLog& head = cart.CreateChild("Head", {0, 1, 0}).Add<BoxCollider>(Vec3(1)).Owner().Add<ContactLog>();

    RunFor(4);
    // Falling asleep on the road must not be reported as parting from it; just the kick upwards
    // below ends the contact.
    ASSERT_TRUE(body.IsSleeping());
    body.SetVelocity({0, 8, 0});
    RunFor(0.2f);

    EXPECT_THAT(foot.lines, ElementsAre("hit Road", "part Road"));
    EXPECT_EQ(whole.lines, foot.lines);
    EXPECT_THAT(head.lines, IsEmpty());
    // The other side is named by its collider's object, Foot, not by the body's, Cart.
    EXPECT_THAT(road.lines, ElementsAre("hit Foot", "part Foot"));
    EXPECT_THAT(foot.lastPoint, IsNear(Vec3(1, 0, 0), 0.03f));
    EXPECT_THAT(foot.lastNormal, IsNear(AxisY, 0.01f));
    EXPECT_THAT(road.lastNormal, IsNear(-AxisY, 0.01f));
}

TEST_F(Contacts, ACarriedTriggerReportsTriggersAndStaticCollidersButStaticsIgnoreEachOther) {
    Road("Road", -5, 5);
    ContactLog& zone = Box("Zone", Vec3(0), Vec3(2), true).Add<ContactLog>();
    Object& sensor = Box("Sensor", Vec3(0), Vec3(1), true);
    sensor.Add<Rigidbody>(BodyOptions{.isKinematic = true});
    ContactLog& log = sensor.Add<ContactLog>();
    Tick(3);
    sensor.SetPosition({0, 9, 0});
    Tick();
    EXPECT_THAT(log.lines, ElementsAre("enter Road", "enter Zone", "exit Road", "exit Zone"));
    // The zone overlaps the road from the start but logs nothing of it, as neither has a body.
    EXPECT_THAT(zone.lines, ElementsAre("enter Sensor", "exit Sensor"));
}

TEST_F(Contacts, ActivatingAVolumeReportsAnEntryAndDeactivatingItNoExit) {
    ContactLog& log = Ball(Vec3(0), 0.5f, {.useGravity = false}).Owner().Add<ContactLog>();
    Object& zone = Box("Zone", Vec3(0), Vec3(2), true).SetActive(false);
    // The ball has been at rest for 3 s when the zone first appears, so its entry cannot depend on
    // the ball moving.
    RunFor(3);
    for (const bool active : {true, false, true}) {
        zone.SetActive(active);
        Tick(2);
    }
    EXPECT_THAT(log.lines, ElementsAre("enter Zone", "enter Zone"));
}

TEST_F(Contacts, AFloorThatIsSwitchedOffIsLeft) {
    Object& floor = Road("Floor", -5, 5);
    ContactLog& log = Ball({0, 0.5f, 0}, 0.5f).Owner().Add<ContactLog>();
    Tick(5);
    // The floor is gone without moving away, yet the ball must still be told that the contact
    // ended.
    floor.SetActive(false);
    Tick();
    EXPECT_THAT(log.lines, ElementsAre("hit Floor", "part Floor"));
}

TEST_F(Contacts, APutBodyDoesNotSweepTheTriggersBetween) {
    ContactLog& gate = Box("Gate", {10, 0, 0}, Vec3(1), true).Add<ContactLog>();
    Object& ball = Ball(Vec3(0), 0.5f, {.useGravity = false}).Owner();
    Tick();
    // The gate at x = 10 lies on the straight line to x = 20, but setting a position is a jump,
    // not a movement through what lies between.
    ball.SetPosition({20, 0, 0});
    Tick(2);
    EXPECT_THAT(gate.lines, IsEmpty());
}

TEST_F(Contacts, IgnoredLayersPassThroughEachOther) {
    Object& floor = Object::Create("Floor").SetLayer(5);
    floor.Add<BoxCollider>(Vec3(4, 1, 4));
    Object& ball = Ball({0, 1, 0}, 0.5f).Owner();
    RunFor(0.5f);
    // The floor's top is at 0.5 and the ball's radius is 0.5, so the ball rests at 1.
    EXPECT_NEAR(ball.Position().y, 1, 0.02f);
    Physics::IgnoreLayerCollision(0, 5);
    RunFor(1);
    EXPECT_LT(ball.Position().y, -3);
}

TEST_F(Contacts, AReceiverMayRemoveWhatIsStillToBeReportedOrLeaveTheScene) {
    Scenes().Register("Empty", [] {});
    Road("Road", -5, 5);
    Box("First", Vec3(0), Vec3(2), true);
    Object& second = Box("Second", Vec3(0), Vec3(2), true);
    // A Ref, as the log goes away with its scene and the test must be able to ask for it
    // afterwards.
    Ref<ContactLog> log = Ball({0, 0.5f, 0}, 0.5f).Owner().Add<ContactLog>();
    // Runs in the middle of reporting: Second also overlaps the ball, but is removed before its
    // turn and must not appear in the log.
    log->onEnter = [&] {
        second.SetActive(false).Destroy();
        Scenes().Load("Empty");
    };
    Tick();
    // The log can still be read here, so the load does not take the scene away within the tick
    // that asked for it.
    EXPECT_THAT(log->lines, ElementsAre("hit Road", "enter First"));
    Tick(3);
    EXPECT_FALSE(log);
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 50, {.triggers = true}), IsEmpty());
}

// Most tests against a box are settled without a search; those must agree with the box's true surface.
TEST_F(Contacts, ASphereMeetsATurnedBoxJustWhereItsSurfaceReaches) {
    const Vec3 half(1.5f, 0.8f, 1.2f);
    const Quat turn = Euler({20, 35, -50});
    Object& zone = Box("Zone", {0.3f, -0.2f, 0.1f}, 2.f * half, true).SetRotation(turn);
    // A fixed seed, so that a failure comes back on the next run.
    std::mt19937 random(3);
    std::uniform_real_distribution<float> place(-2, 2);
    std::uniform_real_distribution<float> size(0.05f, 1);
    int inside = 0, across = 0, apart = 0;
    for (int i = 0; i < 3000; ++i) {
        const Vec3 center(place(random), place(random), place(random));
        const float radius = size(random);
        // Turns the centre into the box's own frame; the absolute value folds the eight octants
        // into one, as the box is symmetric.
        const Vec3 local = glm::abs(glm::inverse(turn) * (center - zone.Position()));
        // The distance to the box, 0 inside it. With local = (2, 0.5, 0) the gap is 2 - 1.5 = 0.5,
        // so a radius of 0.6 must overlap and one of 0.4 must not.
        const float gap = glm::length(glm::max(local - half, 0.f));
        // The box's edges are rounded by a centimetre.
        if (std::abs(gap - radius) < 0.02f) continue;
        const bool isInside = glm::all(glm::lessThanEqual(local + radius, half));
        (isInside ? inside : gap < radius ? across : apart) += 1;
        EXPECT_EQ(Physics::OverlapSphere(center, radius, {.triggers = true}).size(), gap < radius ? 1u : 0u)
            << "at " << center.x << " " << center.y << " " << center.z << " of radius " << radius;
    }
    // Makes sure that spheres wholly inside, across the surface and apart were each tried often
    // enough to mean something.
    EXPECT_GT(std::min({inside, across, apart}), 40);
}

// A capsule's bounding sphere reaches further than the capsule beside a corner.
TEST_F(Contacts, ACapsuleBesideTheCornerOfABoxTriggerEntersOnlyWhenItReachesIt) {
    struct Case {
        Vec3 place;
        bool enters;
    };
    // The capsule reaches 0.7 up and down but 0.2 sideways. At (1.4, 1.4) the box's corner is 0.57
    // from its centre, within the bounding sphere, yet 0.4 from its axis: no entry. At (1.15, 1.4)
    // the axis is 0.15 away and it enters.
    for (const auto& [place, enters] :
         {Case{{0.2f, 0.1f, 0}, true}, Case{{1.1f, 0, 0}, true}, Case{{1.4f, 1.4f, 0}, false},
          Case{{1.15f, 1.4f, 0}, true}, Case{{3, 0, 0}, false}}) {
        SCOPED_TRACE(testing::Message() << place.x << " " << place.y);
        ContactLog& zone = Box("Zone", Vec3(0), Vec3(2), true).Add<ContactLog>();
        Object& probe = Object::Create("Probe", place);
        probe.Add<CapsuleCollider>(Vec3(0, -0.5f, 0), Vec3(0, 0.5f, 0), 0.2f);
        probe.Add<Rigidbody>(BodyOptions{.isKinematic = true});
        Tick(2);
        EXPECT_EQ(zone.lines, enters ? std::vector<std::string>{"enter Probe"} : std::vector<std::string>{});
        // Both go, and a tick passes, so that the next case does not meet this one's objects.
        zone.Owner().Destroy();
        probe.Destroy();
        Tick();
    }
}

}  // namespace test
