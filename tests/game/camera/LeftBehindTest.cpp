#include "engine/render/Camera.h"
#include "game/camera/LeftBehind.h"
#include "support/WorldTest.h"

namespace {
using namespace engine;
using KQ::IsLeftBehind;

using LeftBehind = test::WorldTest;

TEST_F(LeftBehind, IsWhatTheCameraNeitherSeesNorCanComeBackToSoon) {
    EXPECT_FALSE(IsLeftBehind({-100, 0, 0})) << "with no camera, anything may be seen";

    // Side on, as in a ride: it sees some 13 m either way along the lane.
    Object& camera = Object::Create("Camera", {0, 1, -12});
    camera.Add<Camera>()._fieldOfView = 62;
    Tick();
    EXPECT_FALSE(IsLeftBehind({0, 0, 0})) << "in sight";
    EXPECT_FALSE(IsLeftBehind({-16, 0, 0})) << "at the edge of the picture";
    EXPECT_TRUE(IsLeftBehind({-40, 0, 0}));
    EXPECT_TRUE(IsLeftBehind({-25, -20, 0})) << "fallen below the picture";
    EXPECT_FALSE(IsLeftBehind({40, 0, 0})) << "ahead, where the bike is going";
    EXPECT_FALSE(IsLeftBehind({5, 40, 0})) << "thrown up out of the picture, and about to fall back into it";

    // A camera that looks back along the track sees what the ride has passed.
    camera.SetPosition({20, 1, -12}).SetEulerAngles({0, -50, 0});
    EXPECT_FALSE(IsLeftBehind({-10, 0, 0}));
}

}  // namespace
