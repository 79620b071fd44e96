/*
 * Lets virtual cameras steer the one real camera and checks where it ends up and what it sees.
 * Each tick works out the pose of the virtual camera in charge, with its damping, and brings the
 * real one there at once or by a blend. The tests therefore move subjects or switch cameras, tick,
 * and read the real camera.
 */
#include "engine/camera/TargetGroup.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using test::IsNear;

class VirtualCameraTest : public test::WorldTest {
protected:
    static VirtualCamera& AddCamera(Vec3 position = Vec3(0)) {
        return Object::Create("Virtual", position).Add<VirtualCamera>();
    }

    float X() const { return camera.Owner().Position().x; }

    Camera& camera = Object::Create("Camera").Add<Camera>();
    Object& subject = Object::Create("Subject", {30, 5, 0});
};

TEST_F(VirtualCameraTest, KeepsItsSubjectWhereAskedOnALevelPicture) {
    VirtualCamera& side = AddCamera();
    side._follow = side._lookAt = subject;
    side._body = {.followOffset = {-2, 3, -7}, .damping = Vec3(1)};
    side._aim.screen = {0.3f, 0.4f};
    side._fieldOfView = 65;
    Tick();
    // 30 - 2, 5 + 3 and 0 - 7: the first frame stands at the full offset, with no lag from the
    // damping.
    EXPECT_THAT(camera.Owner().Position(), IsNear(Vec3(28, 8, -7), 1e-4f));
    EXPECT_THAT(Vec2(camera.WorldToViewport(subject.Position())), IsNear(Vec2(0.3f, 0.4f), 1e-4f));
    EXPECT_NEAR(camera.Owner().Right().y, 0, 1e-5f);
}

TEST_F(VirtualCameraTest, TrailsTheSameAtAnyFrameRate) {
    VirtualCamera& side = AddCamera();
    side._follow = subject;
    side._body.damping = Vec3(0.5f);
    for (const int fps : {12, 30, 144}) {
        frameSeconds = 1.f / fps;
        // Drops the lag left by the previous frame rate, so each run starts level with the
        // subject.
        side.Snap();
        // Frame 0 puts the subject at 0; the other fps frames take it 20 units on in one second.
        for (int frame = 0; frame <= fps; ++frame) {
            subject.SetPosition({20.f * frame / fps, 0, 0});
            Tick();
        }
        // Following at speed v with damping time T lags by v * T * (1 - exp(-t / T)), here 8.65
        // after 1 s.
        EXPECT_NEAR(X(), 20 - 20 * 0.5f * (1 - std::exp(-2.f)), 0.01f) << fps;
    }
}

TEST_F(VirtualCameraTest, BlendsToTheNewestAndBackWithoutAJumpUnlessItIsACut) {
    AddCamera();
    Tick();
    VirtualCamera& second = AddCamera({10, 0, 0});
    second._blendIn = 1;
    second._fieldOfView = 70;
    RunFor(0.5f);
    EXPECT_NEAR(X(), 5, 0.01f);
    EXPECT_NEAR(camera._fieldOfView, 60, 0.05f);

    // Switched off in mid-blend, so the way back starts near 5 and not from 10.
    second.Owner().SetActive(false);
    for (int frame = 0; frame < 80; ++frame) {
        const float before = X();
        Tick();
        ASSERT_NEAR(X(), before, 0.35f);
    }
    EXPECT_EQ(X(), 0);

    second._blendIn = 0;
    second.Owner().SetActive(true);
    Tick();
    EXPECT_EQ(X(), 10);
}

TEST_F(VirtualCameraTest, BacksAwayToFitAGroupAndForgetsItsDead) {
    Object& pursuer = Object::Create("Pursuer", {12, 5, 0});
    TargetGroup& group = Object::Create("Group").Add<TargetGroup>();
    group._targets = {{subject, 1}, {pursuer, 0.5f}, {}};
    VirtualCamera& wide = AddCamera();
    wide._follow = wide._lookAt = group.Owner();
    Tick();
    // The weighted middle is (30 + 0.5 * 12) / 1.5 = 24; the entry without a target counts for
    // nothing.
    EXPECT_NEAR(X(), 24, 1e-3f);
    EXPECT_GT(camera.WorldToViewport(pursuer.Position()).x, 0);

    pursuer.Destroy();
    // Gives the damping time to settle on the one target that is left.
    RunFor(5);
    EXPECT_THAT(camera.Owner().Position(), IsNear(subject.Position() + wide._body.followOffset, 0.01f));
}

}  // namespace
}  // namespace engine
