/*
 * An object that fails in its reset must not keep a respawn from resetting the others, nor the
 * ride from going on.
 */
#include "engine/scene/Object.h"
#include "game/run/SingletonRace.h"
#include "support/LevelObjectTest.h"
#include "support/TestLog.h"

namespace {
using namespace engine;
using namespace KQ;

using ResetOrderTest = test::LevelObjectTest;

/// Counts its resets, and throws at each if it is faulty.
class CountedReset : public Resettable {
public:
    bool _isFaulty = false;
    int _resets = 0;

    void ResetGame() override {
        // Counted before the throw, so that a failed reset shows in the number too.
        ++_resets;
        if (_isFaulty) throw std::runtime_error("a faulty object");
    }
};

TEST_F(ResetOrderTest, AnObjectThatThrowsStopsOnlyItsOwnReset) {
    Begin(R"({"flat": 200})");
    auto& faulty = Object::Create("Faulty").Add<CountedReset>();
    faulty._isFaulty = true;
    auto& later = Object::Create("Later").Add<CountedReset>();
    // The two objects are recorded through different calls, and the respawn must reach both in
    // spite of the error.
    Race().Record_ObjectHideOnTrigger(faulty);
    Race().Record_ChaseRaceFinalLine(later);

    FallOff();
    Respawn();
    EXPECT_EQ(test::TakeErrors("Faulty"), 1);
    EXPECT_EQ(faulty._resets, 1);
    EXPECT_EQ(later._resets, 1);
    EXPECT_TRUE(RideTo(60));
}

}  // namespace
