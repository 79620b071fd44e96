/*
 * Follows a scene change from the navigation component to the cross-scene loader, which reports
 * progress and the name of the loaded scene. One test covers a launch that succeeds, the other a
 * scene name that was not registered.
 */
#include "engine/geometry/Mesh.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Time.h"
#include "game/core/GameManagerCrossScene.h"
#include "game/core/NavigationInterface.h"
#include "support/GameTest.h"

namespace KQ {
namespace {

using namespace engine;

using SceneLoadingTest = test::GameTest;

TEST_F(SceneLoadingTest, LaunchesTheChosenMissionAtNormalSpeedHavingReleasedWhatIsNoLongerUsed) {
    Scenes().Register("map4_bonus", [] {});
    // The session's choice decides the scene: map4_bonus is loaded although LaunchMission is given
    // "1_0".
    Session().ChooseMission("1_4_bonus");
    Time::SetScale(0);
    // The returned shared pointer dies with this statement, so only the resource cache can keep
    // the mesh alive until the launch releases it.
    const std::weak_ptr<const Mesh> unused =
        Resources<const Mesh>::Share("Test/unused", [] { return std::make_shared<const Mesh>(); });
    Object::Create("Navigation").Add<NavigationInterface>().LaunchMission("1_0");
    EXPECT_TRUE(unused.expired());

    const GameManagerCrossScene& loader = GameManagerCrossScene::Instance();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(loader.GetPercentLoaded(), 0);
    ASSERT_TRUE(RunUntil([&] { return !loader.IsLoading(); }, 1));
    EXPECT_EQ(loader.GetPercentLoaded(), 100);
    EXPECT_EQ(loader.GetLoadedScene(), "map4_bonus");
    EXPECT_FALSE(FindByName("Navigation"));
}

TEST_F(SceneLoadingTest, AFailedLoadIsAnErrorAndLeavesTheScene) {
    Object::Create("Navigation").Add<NavigationInterface>().LoadScene("nowhere");
    Tick(5);
    EXPECT_EQ(test::TakeErrors("\"nowhere\""), 1);
    EXPECT_FALSE(GameManagerCrossScene::Instance().IsLoading());
    EXPECT_EQ(GameManagerCrossScene::Instance().GetLoadedScene(), "");
    EXPECT_TRUE(FindByName("Navigation"));
}

}  // namespace
}  // namespace KQ
