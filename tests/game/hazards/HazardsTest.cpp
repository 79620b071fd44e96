/*
 * Rides through levels holding one or more hazards and checks that they move, kill, can be passed
 * and return to their starting state. Parameterized suites run the same ride over tables of JSON
 * levels: EachHazard for hazards a good rider survives, DeadlyHazard for those that stop a
 * careless one. Separate tests cover behaviour particular to one kind, such as slabs, waves and
 * the drop plane. Pieces are laid from about x = 60, so a hole after a flat of 40 crashes the bike
 * near 100.
 */
#include "content/templates/Spectacles.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Find.h"
#include "game/bike/BikeHitManager.h"
#include "game/hazards/DangerousWave.h"
#include "game/hazards/DropPlane.h"
#include "game/hazards/Floors.h"
#include "game/hazards/MovingTrap.h"
#include "game/run/UiManagerOnCanvas.h"
#include "support/LevelObjectTest.h"

namespace {
using namespace engine;
using namespace KQ;

struct Case {
    const char* name;
    const char* pieces;  ///< what is tested has the id "it"
    float x = 0;         ///< where the bike is while it is in action
};

// GoogleTest finds this by its name and signature, and PrintToStringParamName turns the output
// into the test's name. Case names must therefore be unique within a suite and hold only letters,
// digits or underscores.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class EachHazard : public test::LevelObjectTest, public testing::WithParamInterface<Case> {};
// A type of its own, so that the deadly cases run only the deadly test and not the one for
// passable hazards.
class DeadlyHazard : public EachHazard {};
using HazardsTest = test::LevelObjectTest;

// clang-format off
INSTANTIATE_TEST_SUITE_P(, EachHazard, testing::Values(
    Case{"Pillars",     R"({"flat": 150, "with": [{"crusher": 70, "id": "it", "row": 3, "delay": 0.6, "lead": 80}]})", 115},
    Case{"Presses",     R"({"flat": 150, "with": [{"crusher": 70, "id": "it", "look": "press", "row": 3, "spacing": 5, "stagger": 0.3, "lead": 60}]})", 115},
    Case{"Saw",         R"({"flat": 150, "with": [{"trap": 70, "id": "it", "look": "saw", "seconds": 1.2}]})", 110},
    Case{"Spikes",      R"({"flat": 150, "with": [{"trap": 70, "id": "it", "look": "spikes", "seconds": 1.2}]})", 110},
    Case{"Ram",         R"({"flat": 150, "with": [{"trap": 70, "id": "it", "look": "ram", "seconds": 1.2}]})", 110},
    Case{"Laser",       R"({"flat": 150, "with": [{"trap": 70, "id": "it", "look": "laser", "seconds": 1.2}]})", 110},
    Case{"Rockfall",    R"({"flat": 150, "with": [{"rockfall": 70, "id": "it", "seconds": 2}]})", 100},
    Case{"Barrel",      R"({"flat": 150, "with": [{"barrel": 40, "id": "it"}]})", 105},
    Case{"Crates",      R"({"flat": 150, "with": [{"breakable": 40, "id": "it"}]})", 105},
    Case{"Door",        R"({"flat": 150, "with": [{"door": 70, "id": "it"}]})", 110},
    Case{"Wave",        R"({"flat": 150, "with": [{"wave": 20, "id": "it", "of": "ice", "length": 100}]})", 110},
    Case{"LiftUp",      R"({"flat": 40}, {"lift": 10, "id": "it", "rise": 9}, {"flat": 100})", 103.5f},
    Case{"LiftDown",    R"({"flat": 40}, {"lift": 10, "id": "it", "rise": -9}, {"flat": 100})", 103.5f},
    Case{"Ferry",       R"({"flat": 40}, {"ferry": 40, "id": "it"}, {"flat": 70})", 115},
    Case{"MovingFloor", R"({"flat": 70}, {"movingFloor": 8, "id": "it", "by": 5, "seconds": 2.2}, {"flat": 70})", 110},
    Case{"Slabs",       R"({"flat": 40}, {"slabs": 30, "id": "it"}, {"flat": 80})", 128},
    Case{"Seesaw",      R"({"flat": 40}, {"seesaw": 14, "id": "it"}, {"flat": 100})", 116},
    Case{"Bridge",      R"({"flat": 70}, {"bridge": 18, "id": "it", "look": "drawbridge", "seconds": 3}, {"flat": 60})", 115}),
    testing::PrintToStringParamName());

// Here x is where the crash is expected, within 4: a pillar at 40 gives 60 + 40 = 100, and the
// rockfall at 90 gives 150.
INSTANTIATE_TEST_SUITE_P(, DeadlyHazard, testing::Values(
    Case{"Pillar",   R"({"flat": 150, "with": [{"crusher": 40, "id": "it", "delay": 9}]})", 100},
    Case{"Saw",      R"({"flat": 150, "with": [{"trap": 40, "id": "it", "look": "saw", "seconds": 20, "lead": 5}]})", 100},
    Case{"Spikes",   R"({"flat": 150, "with": [{"trap": 40, "id": "it", "look": "spikes", "seconds": 20, "lead": 5}]})", 100},
    Case{"Ram",      R"({"flat": 150, "with": [{"trap": 40, "id": "it", "look": "ram", "seconds": 20, "lead": 5}]})", 100},
    Case{"Laser",    R"({"flat": 150, "with": [{"trap": 40, "id": "it", "look": "laser", "seconds": 20, "lead": 5}]})", 100},
    Case{"Rockfall", R"({"flat": 150, "with": [{"rockfall": 90, "id": "it", "seconds": 2.07}]})", 150},
    Case{"Hole",     R"({"flat": 40}, {"hole": 8, "id": "it"}, {"flat": 50})", 100}),
    testing::PrintToStringParamName());
// clang-format on

TEST_P(EachHazard, IsPutBackInMidActionAndCanBePassed) {
    Begin(GetParam().pieces);
    // The reference state is taken after a restart, not straight after Begin, because later states
    // are also compared after a restart.
    Restart();
    const auto atRest = StateOf("it");
    run->Start();

    ASSERT_TRUE(RideTo(GetParam().x));
    // Without this check the comparisons below would also pass for a hazard that had not moved
    // yet.
    ASSERT_NE(StateOf("it"), atRest);
    Restart();
    EXPECT_EQ(StateOf("it"), atRest);
    // A timer or movement left running from the interrupted attempt would show itself in these two
    // seconds.
    player.Wait(2);
    EXPECT_EQ(StateOf("it"), atRest) << "something of the last run went on";

    run->Start();
    ASSERT_TRUE(RideTo(GetParam().x));
    // The same interruption again, this time calling the display's replay directly in mid-ride.
    // The state is compared at once, with no time allowed for a hazard to drift back.
    Display().ReplayRace();
    player.ReleaseAll();
    EXPECT_EQ(StateOf("it"), atRest);

    // The reset hazard must also work again, so the last attempt rides through to the end without
    // a crash.
    EXPECT_TRUE(RideToVictory());
    EXPECT_EQ(run->Crashes(), 0);
}

TEST_P(DeadlyHazard, CrashesACarelessRiderInEveryLife) {
    Begin(GetParam().pieces);
    // The second life shows that the hazard is still deadly after a respawn.
    for (int life = 0; life < 2; ++life) {
        ASSERT_TRUE(ChargeToCrash());
        EXPECT_NEAR(Position().x, GetParam().x, 4);
        Respawn();
    }
}

TEST_F(HazardsTest, LiftsAndFerriesCatchABikeAtFullThrottle) {
    Begin(
        R"({"flat": 40}, {"lift": 10, "rise": 9}, {"flat": 60}, {"lift": 10, "rise": -12}, {"flat": 60}, {"ferry": 30}, {"flat": 30})");
    // Stopping on a crash as well as on victory ends a failed ride at once, and the next line can
    // then tell where it happened.
    EXPECT_TRUE(ChargeUntil([] { return Display().IsVictory() || Display().IsBikeCrashed(); }, 40));
    EXPECT_TRUE(Display().IsVictory()) << "crashed at " << Position().x;
}

class EachLiquid : public test::LevelObjectTest, public testing::WithParamInterface<int> {};
// The numbers 0 to 3 index both the liquid names and the array of overlays in the test, so the two
// must keep the same order.
INSTANTIATE_TEST_SUITE_P(, EachLiquid, testing::Range(0, 4));

TEST_P(EachLiquid, FloodsTheScreenOfWhoeverStopsOnSlabsOverIt) {
    // The doubled braces are fmt escapes for single ones; only the inner {} takes the liquid's
    // name.
    Begin(fmt::format(R"({{"flat": 20}}, {{"slabs": 20, "over": "{}"}})", content::LiquidNames.at(GetParam())));
    // The slabs lie at about 80 to 100, after the flat of 20. Aiming to stop at 88 leaves the bike
    // standing on them until they give way.
    run->steer = [](const playtest::Situation& now, playtest::Intent& intent) { intent.StopIn(88 - now.position.x); };
    ASSERT_TRUE(RideUntilCrash());
    player.Wait(0.7f);
    const UiManagerOnCanvas& overlays = *Race()._UiManagerOnCanvas;
    const std::array floods{overlays._liquidDeath_water, overlays._liquidDeath_acide, overlays._liquidDeath_lava,
                            overlays._liquidDeath_concrete};
    EXPECT_TRUE(floods.at(GetParam())->IsActiveSelf());
}

TEST_F(HazardsTest, FallenSlabsStopTumblingOnceTheCameraHasLeftThemBehind) {
    Begin(R"({"flat": 40}, {"slabs": 30}, {"flat": 250})");
    const auto slabs = FindAllOfType<FallingPathDalle>();
    // A drop of more than 1 below the original height counts as fallen, so a slab that merely
    // shakes is not included.
    const auto hasFallen = [](const Ref<FallingPathDalle>& slab) {
        return slab->Owner().Position().y < slab->_originalPosition.y - 1;
    };
    // A fallen slab whose body is not kinematic is still being simulated, which is what has to
    // end.
    const auto isTumbling = [&](const Ref<FallingPathDalle>& slab) {
        return hasFallen(slab) && !slab->_rb->IsKinematic();
    };
    ASSERT_TRUE(RideTo(140));
    // At least one slab must have fallen first; otherwise none_of would hold trivially on the next
    // line.
    EXPECT_TRUE(run->RideUntil([&] { return std::ranges::any_of(slabs, hasFallen); }, 3));
    EXPECT_TRUE(run->RideUntil([&] { return std::ranges::none_of(slabs, isTumbling); }, 6));
}

TEST_F(HazardsTest, AMovingFloorStopsOnceTheBikeIsWellPastIt) {
    Begin(R"({"flat": 40}, {"movingFloor": 8, "by": 5, "seconds": 2.2}, {"flat": 150})");
    const MovingTrap& floor = The<MovingTrap>();
    // The floor spans about 100 to 108, so at 115 the bike has just left it and at 170 it is well
    // past.
    ASSERT_TRUE(RideTo(115));
    EXPECT_TRUE(floor.IsTriggered());
    ASSERT_TRUE(RideTo(170));
    EXPECT_FALSE(floor.IsTriggered());
    // Stopping is not enough: the platform must be back exactly at its start position.
    EXPECT_EQ(floor._plateform->Position(), floor._startPosition->Position());
}

TEST_F(HazardsTest, ASeesawTipsUnderASlowRider) {
    Begin(R"({"flat": 10}, {"seesaw": 14, "tilt": 12}, {"flat": 20})");
    run->steer = [](const playtest::Situation&, playtest::Intent& intent) { intent.speed = 3; };
    // The seesaw spans about 70 to 84 with its middle near 77. At 75 the rider is still on the
    // near half and the path is level; at 83 it has tipped by the 12 degrees given as tilt.
    ASSERT_TRUE(RideTo(75));
    EXPECT_NEAR(DeltaAngle(0, The<EquilibrumPath>()._pathObject->EulerAngles().z), 0, 1);
    ASSERT_TRUE(RideTo(83));
    // DeltaAngle brings the angle into a signed range, so that 348 degrees reads as -12.
    EXPECT_NEAR(DeltaAngle(0, The<EquilibrumPath>()._pathObject->EulerAngles().z), -12, 2);
    EXPECT_TRUE(RideTo(95));
    EXPECT_EQ(run->Crashes(), 0);
}

TEST_F(HazardsTest, AWaveKillsWhoeverStopsAndStartsAgainFromTheCheckpoint) {
    Begin(R"({"flat": 100, "with": [{"wave": 10, "of": "lava", "length": 250}]}, {"checkpoint": 20}, {"flat": 160})");
    // The checkpoint piece covers about 160 to 180, so the bike has reached it when it stops for
    // the wave.
    ASSERT_TRUE(RideTo(175));
    player.ReleaseAll();
    player.Hold("Brake");
    ASSERT_TRUE(player.WaitUntil([] { return Display().IsBikeCrashed(); }, 10));
    EXPECT_TRUE(Race()._bikeHitManager->IsDead());
    player.ReleaseAll();

    Respawn();
    player.Wait(0.2f);
    const Object& wave = The<DangerousWave>().Owner();
    EXPECT_TRUE(wave.IsActiveSelf());
    // The wave must restart behind the checkpoint, not at its first place near x = 70, leaving the
    // rider a lead of about 60.
    EXPECT_NEAR(Position().x - wave.Position().x, 60, 8);
    EXPECT_TRUE(RideToVictory());
    EXPECT_EQ(run->Crashes(), 0);
    // It was laid to end near 320, before the finish, so it has to be gone by the victory.
    EXPECT_FALSE(wave.IsActiveSelf());
}

TEST_F(HazardsTest, TheDropPlaneComesBackOnlyForTheStart) {
    Begin(R"({"flat": 70, "with": [{"dropPlane": 0}]}, {"checkpoint": 20}, {"flat": 200})");
    const Object& plane = *The<DropPlane>()._plane;
    // Taken before the ride, as the place the plane must come back to after a full restart.
    const Vec3 parked = plane.Position();
    EXPECT_GT(Position().y, 10);
    ASSERT_TRUE(RideTo(190));
    EXPECT_EQ(run->Crashes(), 0);
    // The fall happens past the checkpoint, so the respawn leads there and the plane stays hidden.
    // Restart goes back to the start and needs the plane again.
    FallOff();
    Respawn();
    EXPECT_FALSE(plane.IsActiveSelf());

    Restart();
    player.Wait(2);
    EXPECT_TRUE(plane.IsActiveSelf());
    EXPECT_EQ(plane.Position(), parked);
    EXPECT_GT(Position().y, 10);
}

TEST_F(HazardsTest, TwoHundredRespawnsLeaveNothingBehind) {
    Begin(
        R"({"flat": 20, "with": [{"breakable": -16}, {"barrel": -14}, {"alarm": -17, "length": 40}, {"light": -17, "length": 40},
                 {"wave": -16, "of": "fireball", "length": 60}, {"crusher": 10}, {"trap": 15, "look": "saw"}, {"rockfall": 5}, {"door": 0},
                 {"station": -15, "look": "charge"}, {"cinematic": -15, "from": [0, 2, -8], "to": [5, 2, -8]}]},
             {"bridge": 10, "look": "tree"}, {"movingFloor": 8}, {"slabs": 8}, {"seesaw": 8}, {"lift": 10, "rise": 5})",
        "2_1");
    // Repeats a short ride and replay, then counts the objects under the world's origin, hidden
    // ones included, so that deactivated leftovers are found too.
    const auto liveAfter = [this](int respawns) {
        for (int i = 0; i < respawns; ++i) {
            // Passing 47 takes the bike beyond the pieces with negative offsets: the breakable at
            // -16 stands near 44 and the barrel at -14 near 46.
            EXPECT_TRUE(ChargeUntil([] { return Position().x > 47; }));
            Display().ReplayRace();
            session.Step();
        }
        // Gives effects that end by themselves time to go before the count.
        player.Wait(3);
        int count = 0;
        World::Current().Origin().Walk([&count](Object&) { ++count; }, Include::Inactive);
        return count;
    };
    // Ten rounds first let objects that are made once and then kept come into being. After that
    // the count must stay level: a single object left per respawn would add 200.
    const int settled = liveAfter(10);
    EXPECT_EQ(liveAfter(200), settled);
}

}  // namespace
