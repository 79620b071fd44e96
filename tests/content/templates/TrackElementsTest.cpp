/*
 * Builds all the track element templates under one holder and checks their shape against the list
 * of names. Children are read by position: child 0 is the entry at the origin and child 1 the
 * exit, so reordering them breaks these checks.
 */
#include "content/sounds/Sounds.h"
#include "content/templates/track/TrackElements.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"
#include "game/tracktools/MapEditor.h"
#include "support/WorldTest.h"

namespace {
using namespace engine;

class TrackElementsTest : public test::WorldTest {
protected:
    // Sounds are registered before the test body builds any template.
    TrackElementsTest() { content::RegisterSounds(); }
};

TEST_F(TrackElementsTest, EveryNameHasATemplateThatRunsFromItsEntryToItsExit) {
    Object& holder = Object::Create("Templates").SetActive(false);
    content::AddTrackElementTemplates(holder);
    const std::vector<std::string> names = MapElementTemplateNames();
    // The counts must agree before children are fetched by the index of a name.
    ASSERT_EQ(holder.ChildCount(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        Object& element = holder.Child(i);
        ASSERT_EQ(element.Name(), names[i]);
        ASSERT_GE(element.ChildCount(), 3u) << names[i];
        EXPECT_EQ(element.Child(0).LocalPosition(), Vec3(0)) << names[i];
        const Vec3 exit = element.Child(1).LocalPosition();
        EXPECT_GE(exit.x, 20) << names[i];
        EXPECT_FLOAT_EQ(exit.z, 0) << names[i];
        // The holder is inactive, so the search has to include inactive objects or it would find
        // no collider.
        EXPECT_FALSE(element.GetAllInChildren<MeshCollider>(Include::Inactive).empty()) << names[i];
    }
    // The size in a name is the length laid, where it is one.
    EXPECT_FLOAT_EQ(holder.FindChild("straightLine_70")->Child(1).LocalPosition().x, 70);
    EXPECT_FLOAT_EQ(holder.FindChild("climb_50_hard")->Child(1).LocalPosition().x, 50);
    EXPECT_GT(holder.FindChild("climb_50_hard")->Child(1).LocalPosition().y, 0);
    // The exit's height carries the direction: climbs end above their entry, descents below it.
    EXPECT_LT(holder.FindChild("decent_100_veryHard_curved")->Child(1).LocalPosition().y, -10);
    EXPECT_FLOAT_EQ(holder.FindChild("jumpChain_b_80_hard")->Child(1).LocalPosition().x, 80);
    EXPECT_LT(holder.FindChild("jumpChain_e_80_hard")->Child(1).LocalPosition().y, -3) << "each platform lower";
    EXPECT_LT(holder.FindChild("wellPath_2_medium")->Child(1).LocalPosition().y, -6);
}

}  // namespace
