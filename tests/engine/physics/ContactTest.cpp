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
    ContactLog& foot = cart.CreateChild("Foot", {0, -1, 0}).Add<SphereCollider>(0.5f).Owner().Add<ContactLog>();
    ContactLog& head = cart.CreateChild("Head", {0, 1, 0}).Add<BoxCollider>(Vec3(1)).Owner().Add<ContactLog>();

    RunFor(4);
    ASSERT_TRUE(body.IsSleeping());
    body.SetVelocity({0, 8, 0});
    RunFor(0.2f);

    EXPECT_THAT(foot.lines, ElementsAre("hit Road", "part Road"));
    EXPECT_EQ(whole.lines, foot.lines);
    EXPECT_THAT(head.lines, IsEmpty());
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
    EXPECT_THAT(zone.lines, ElementsAre("enter Sensor", "exit Sensor"));
}

TEST_F(Contacts, ActivatingAVolumeReportsAnEntryAndDeactivatingItNoExit) {
    ContactLog& log = Ball(Vec3(0), 0.5f, {.useGravity = false}).Owner().Add<ContactLog>();
    Object& zone = Box("Zone", Vec3(0), Vec3(2), true).SetActive(false);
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
    floor.SetActive(false);
    Tick();
    EXPECT_THAT(log.lines, ElementsAre("hit Floor", "part Floor"));
}

TEST_F(Contacts, APutBodyDoesNotSweepTheTriggersBetween) {
    ContactLog& gate = Box("Gate", {10, 0, 0}, Vec3(1), true).Add<ContactLog>();
    Object& ball = Ball(Vec3(0), 0.5f, {.useGravity = false}).Owner();
    Tick();
    ball.SetPosition({20, 0, 0});
    Tick(2);
    EXPECT_THAT(gate.lines, IsEmpty());
}

TEST_F(Contacts, IgnoredLayersPassThroughEachOther) {
    Object& floor = Object::Create("Floor").SetLayer(5);
    floor.Add<BoxCollider>(Vec3(4, 1, 4));
    Object& ball = Ball({0, 1, 0}, 0.5f).Owner();
    RunFor(0.5f);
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
    Ref<ContactLog> log = Ball({0, 0.5f, 0}, 0.5f).Owner().Add<ContactLog>();
    log->onEnter = [&] {
        second.SetActive(false).Destroy();
        Scenes().Load("Empty");
    };
    Tick();
    EXPECT_THAT(log->lines, ElementsAre("hit Road", "enter First"));
    Tick(3);
    EXPECT_FALSE(log);
    EXPECT_THAT(Physics::OverlapSphere(Vec3(0), 50, {.triggers = true}), IsEmpty());
}

}  // namespace test
