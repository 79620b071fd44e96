/*
 * Loads a series of faulty maps over a running level. Each must be refused with one error that
 * names the place, and afterwards the first level must be intact and still rideable.
 */
#include "content/levels/LevelBuilder.h"
#include "engine/scene/Scenes.h"
#include "support/MissionTest.h"

namespace test {
using namespace engine;
using BadMap = MissionTest;

TEST_F(BadMap, IsRefusedWithFileAndPlaceAndLeavesTheSceneBeforeIt) {
    // Puts the piece between start and finish, at index 1, which is why the complaints speak of
    // track[1].
    const auto around = [](const std::string& pieces) {
        return R"({"setting": "factory", "track": [{"start": 9}, )" + pieces + R"(, {"finish": 9}]})";
    };
    // Each map is paired with a part of its expected complaint. The 5000 brackets must end in an
    // error, not in an exhausted stack.
    const std::pair<std::string, const char*> cases[] = {
        {"{\"setting\":\n  oops", "line 2"},
        {"[]", "expected an object"},
        {std::string(5000, '['), "levels of nesting"},
        {R"({"setting": "moon"})", "\"setting\": expected one of"},
        {R"({"setting": "factory", "track": []})", "\"start\" first"},
        {around(R"({"teleport": 5})"), "track[1] \"teleport\": expected one of the words"},
        {around(R"({"flat": -5})"), "track[1] \"flat\": expected a number from 0.5 to 500, found -5"},
        {around(R"({"flat": 1e999})"), "overflow"},
        {around(R"({"slope": 20})"), "\"rise\": expected a number"},
        {around(R"({"flat": 5, "grund": "ice"})"), "\"grund\": expected no such key"},
        {around(R"({"flat": 5, "with": [{"coin": 1}, {"dragon": 2}]})"), "track[1] with[1] \"dragon\""},
        {around(R"({"flat": 5, "with": [{"tutorial": 1, "text": "nothing"}]})"), "the key of a text"},
        {around(R"({"flat": 5, "id": "a", "with": [{"gem": 1, "id": "a"}]})"), "an id used only once"},
        {around(R"({"flat": 60, "with": [{"wave": 4, "length": 90}]})"), "ends the wave before the finish line"},
    };
    Begin(R"({"flat": 30})");
    // Counted once the good level stands, so that anything a refused map leaves behind shows as a
    // difference.
    const int entities = Entity::LiveCount();
    for (const auto& [text, complaint] : cases) {
        Scenes().Register("Bad", [&text = text] { content::BuildLevel("bad.json", text); });
        EXPECT_FALSE(Scenes().LoadNow("Bad"));
        // Exactly one error per map, so follow-up complaints fail the test too.
        EXPECT_EQ(TakeErrors(complaint), 1) << complaint;
    }
    EXPECT_EQ(Entity::LiveCount(), entities);
    EXPECT_TRUE(RideToVictory());
}

}  // namespace test
