/*
 * Checks that the fixer makes an active slab's present place the one ResetGame returns it to, and
 * leaves inactive slabs alone.
 */
#include "engine/scene/Find.h"
#include "game/hazards/Floors.h"
#include "game/tracktools/MapWaveTerrainCreator.h"
#include "support/LevelObjectTest.h"

namespace {
using namespace engine;
using namespace KQ;

using FallingFloorFixer = test::LevelObjectTest;

TEST_F(FallingFloorFixer, AMovedSlabIsPutBackAtItsNewPlace) {
    Begin(R"({"flat": 40}, {"slabs": 12, "id": "it"}, {"flat": 80})");
    const std::vector<Ref<FallingPathDalle>> slabs = FindAllOfType<FallingPathDalle>();
    ASSERT_EQ(slabs.size(), 3u);
    Object& moved = slabs[0]->Owner();
    Object& hidden = slabs[1]->Owner();
    const Vec3 hiddenAt = hidden.Position();
    moved.SetPosition(moved.Position() + Vec3(0, 3, 1));
    // Raised while still active, so only being inactive at the time of the fix can keep this place
    // from being taken.
    hidden.SetPosition(hiddenAt + Vec3(0, 3, 0));
    hidden.SetActive(false);
    const Vec3 movedTo = moved.Position();

    auto& fixer = Object::Create("Fixer").Add<MapBuildElementFixer>();
    fixer.FixeElements();
    fixer.FixeElements();  // twice is once
    // Moved off again so that ResetGame has something to undo; it must come back to movedTo.
    moved.SetPosition(movedTo + Vec3(5, -8, 0));
    slabs[0]->ResetGame();
    EXPECT_EQ(moved.Position(), movedTo);
    hidden.SetActive(true);
    slabs[1]->ResetGame();
    EXPECT_EQ(hidden.Position(), hiddenAt) << "a slab that was not active keeps the place it started at";
}

}  // namespace
