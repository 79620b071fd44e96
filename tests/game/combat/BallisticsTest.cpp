/*
 * Checks the aiming arithmetic by itself and then one projectile in a small physics world. The
 * solvers are tested against results worked out separately, by hand or from the equations of
 * motion.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Ballistics.h"
#include "game/combat/CanonBall.h"
#include "game/combat/Projectile.h"
#include "support/WorldTest.h"

namespace {
using namespace engine;
using namespace KQ;
using namespace BallisticSolver;

TEST(Ballistics, TheArcStartsAtTheBarrelAndGoesOnPastItsEnd) {
    const Vec3 start{2, 4, 1}, end{12, 0, 1};
    EXPECT_EQ(MathParabola::Parabola(start, end, 2, 0.5f), Vec3(7, 4, 1));
    EXPECT_EQ(MathParabola::Parabola(start, end, 2, 0), start);
    // Past the end x runs on, 2 + 1.5 * 10 = 17, while y is the end's height 0 plus the arc term 4
    // * 2 * 1.5 * (1 - 1.5) = -6.
    EXPECT_EQ(MathParabola::Parabola(start, end, 2, 1.5f), Vec3(17, -6, 1));
}

TEST(Ballistics, ALobOnEitherArcLandsOnItsTarget) {
    const Vec3 exit{0, 1, 0}, target{30, 4, 0};
    for (const ArcType arc : {ArcType::Low, ArcType::High}) {
        const float angle = BallisticAimAngle(target, exit, 22, arc).value();
        const float time = BallisticFlightTime(target, exit, 22, angle, arc).value();
        const Vec3 landing =
            exit + Vec3(std::cos(angle), std::sin(angle), 0) * 22.f * time + Physics::Gravity * time * time / 2.f;
        EXPECT_LT(glm::distance(landing, target), 0.01f);
    }
    EXPECT_FALSE(BallisticAimAngle(target, exit, 10, ArcType::Low));
}

TEST(Ballistics, AShotLeadsAMovingTargetUnlessItIsOutrun) {
    // After 2 s the target is at 6, 0, 8, which is 10 m away, just what a shot at speed 5 covers
    // in that time.
    EXPECT_EQ(InterceptSolver::Intercept(Vec3(0), Vec3(0), 5, {0, 0, 8}, {3, 0, 0}), Vec3(6, 0, 8));
    EXPECT_FALSE(InterceptSolver::InterceptTime(5, {10, 0, 0}, {6, 0, 0}));

    Vec3 aim{20, 0, 0};
    EXPECT_TRUE(BallisticIteration(Vec3(0), 25, 0.2f, ArcType::Low, aim, {5, 0, 0}, Vec3(0), aim, aim));
    EXPECT_GT(aim.x, 23);
}

class Projectiles : public test::WorldTest {};

TEST_F(Projectiles, OneShowsItsHitAtTheWallAndThenGoes) {
    // One metre thick and centred on 10.5, so the face that the shot meets is at x = 10.
    Object::Create("Wall", {10.5f, 0, 0}).Add<BoxCollider>(Vec3(1, 10, 10));
    const Ref<Object> shot = Object::Create("Shot");
    shot->Add<Rigidbody>(BodyOptions{.useGravity = false}).SetVelocity({70, 0, 0});
    const Ref<Object> hit = shot->CreateChild("Hit").SetActive(false);
    auto& projectile = shot->Add<Projectile>();
    projectile.checkRaycast = true;
    projectile.hitObject = hit;

    RunFor(0.5f);
    EXPECT_TRUE(hit->IsActiveInHierarchy());
    EXPECT_NEAR(hit->Position().x, 10, 0.05f);
    RunFor(1);
    // The hit is a child of the shot and is destroyed with it.
    EXPECT_FALSE(shot || hit);
}

}  // namespace
