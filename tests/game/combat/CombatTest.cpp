/*
 * Rides past turrets, soldiers, pursuers and danger zones, and checks who gets hurt, who dies,
 * what a shot costs and what a new life restores. The Combat fixture places features on a level
 * straight, and its helpers read health, rounds and kills from the running race. The automatic
 * ride shoots and pulls wheelies by itself, so a test that needs a passive rider replaces its
 * steer hook first. Many tests crash on purpose, respawn and look again, because enemies, traps
 * and ammunition must return to their earlier state. Others check that physics bodies stop once
 * the camera has left them behind.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Find.h"
#include "game/bike/BikeHitManager.h"
#include "game/camera/LeftBehind.h"
#include "game/combat/CanonBall.h"
#include "game/combat/Crosshair.h"
#include "game/combat/DangerZones.h"
#include "game/combat/EnemyFollowerEngine.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/NpcVehicule.h"
#include "game/combat/PlayerWeapon.h"
#include "game/combat/TurretZorv.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameSession.h"
#include "game/core/Startup.h"
#include "game/core/Tags.h"
#include "game/results/ScoreAndReward.h"
#include "support/MissionTest.h"

namespace {
using namespace engine;
using namespace KQ;
using playtest::Intent;
using playtest::Situation;

class Combat : public test::MissionTest {
protected:
    /// On a level straight.
    void BeginWith(const std::string& features, const std::string& mission = "1_4_bonus") {
        // The features are pasted into a JSON array, so several of them must be separated by
        // commas.
        Begin(R"({"flat": 450, "with": [)" + features + "]}", mission);
        // Read after Begin, once there is a bike to ask.
        fullHealth = Hp();
    }
    /// Metres from where the first piece begins.
    static float Progress() { return Position().x - FindByName("flat")->Position().x; }
    // RideTo expects a world position. Position less progress is where the first piece begins, so
    // if that is at x = 60, riding along to 150 means riding to 210.
    bool RideAlong(float metres) { return RideTo(Position().x - Progress() + metres); }
    // The flag is captured by value because the hook runs long after this call has returned. With
    // false no wheelie gets through, and with true the ride's own choice stands, so a wheelie is
    // permitted but not forced.
    void RideUnarmed(bool dodges) {
        run->steer = [dodges](const Situation&, Intent& intent) {
            intent.fire = false;
            intent.wheelie &= dodges;
        };
    }
    /// From the crash screen, and through the countdown.
    void Restart() {
        player.Wait(1);
        player.Tap("Restart");
        run->Start();
    }
    static float Hp() { return Race()._bikeHitManager->GetHp(); }
    static PlayerWeapon& Gun() { return *Race()._playerWeapon; }
    // The magazine and the stock together, so a reload does not change the sum.
    static int Rounds() { return Gun().GetAmmoInWeapon() + Gun().GetAmmoStockFromCheckpoint(); }
    // Asks the first enemy found, and so speaks for a single one when the track has more.
    static bool IsEnemyDead() { return FindOfType<EnemyHealth>()->IsDead(); }
    static int Eliminations() { return Race()._scoreAndReward->GetMainObjectiveSuccess(); }

    float fullHealth = 0;
};

struct Threat {
    const char* name;
    const char* feature;
    bool isDodgeable;
};

class Threats : public Combat, public testing::WithParamInterface<Threat> {};

TEST_P(Threats, HurtInEveryLifeAndAWheelieDodgesOnlyWhatIsShotOrLobbed) {
    BeginWith(GetParam().feature);
    for (int life = 0; life < 2; ++life) {
        RideUnarmed(false);
        ASSERT_TRUE(run->RideUntil([&] { return Hp() < fullHealth; }, 16)) << "life " << life;
        FallOff();  // in the middle of the attack
        Respawn();
        player.Wait(4);
        // Four quiet seconds at full health show that no shot, lock or pursuer from the last life
        // is still at work.
        ASSERT_EQ(Hp(), fullHealth) << "nothing follows the player into the next life";
    }
    RideUnarmed(true);
    // The ride ends at the first wound or 30 m before the end of the straight, so the comparison
    // below can tell a dodged threat from one that hit.
    ASSERT_TRUE(run->RideUntil([&] { return Hp() < fullHealth || Progress() > 420; }, 25));
    EXPECT_EQ(Hp() == fullHealth, GetParam().isDodgeable);
}

const Threat AllThreats[]{
    {"Turret", R"({"turret": 120})", true},
    {"MissileTurret", R"({"turret": 120, "weapon": "missile"})", true},
    {"Mortar", R"({"turret": 120, "weapon": "mortar"})", true},
    {"Soldier", R"({"soldier": 120, "up": 4})", true},
    {"Police", R"({"police": 60})", true},
    {"Helicopter", R"({"helicopter": 60, "weapon": "missile"})", true},
    {"Drone", R"({"drone": 60})", true},
    {"Robot", R"({"robot": 60})", true},
    {"RocketZone", R"({"rocketZone": 60})", true},
    {"SniperZone", R"({"sniperZone": 60})", false},
    {"DamageZone", R"({"damageZone": 60})", false},
    {"GangCar", R"({"gangCar": 60, "speed": 29})", false},
    {"ParkedTraffic", R"({"traffic": 90, "depth": 0, "travel": 0})", false},
    {"Train", R"({"train": 120, "seconds": 2})", false},
};
INSTANTIATE_TEST_SUITE_P(, Threats, testing::ValuesIn(AllThreats), [](const auto& info) { return info.param.name; });

class Enemies : public Combat, public testing::WithParamInterface<const char*> {};

TEST_P(Enemies, FallToThePistolInEveryLifeAndCountOnceInARun) {
    // Doubled braces are literal ones in the format string, so "turret" gives {"turret": 80,
    // "objective": true}.
    BeginWith(fmt::format(R"({{"{}": 80, "objective": true}})", GetParam()));
    for (int life = 0; life < 2; ++life) {
        ASSERT_FALSE(IsEnemyDead());
        ASSERT_TRUE(run->RideUntil(IsEnemyDead, 20)) << "life " << life;
        // Still 1 in the second life, although the enemy has come back and been killed again: a
        // respawn belongs to the same run. Only the restart sets the count to 0.
        EXPECT_EQ(Eliminations(), 1);
        // Taken after the kill, so wounds from the fight itself do not matter.
        const float health = Hp();
        player.ReleaseAll();
        player.Wait(3);
        EXPECT_EQ(Hp(), health) << "the dead do not shoot";
        EXPECT_FALSE(player.CanPress("Fire"));
        FallOff();
        life == 0 ? Respawn() : Restart();
    }
    EXPECT_EQ(Eliminations(), 0);
    ASSERT_TRUE(run->RideUntil(IsEnemyDead, 20));
    EXPECT_EQ(Eliminations(), 1);
}

INSTANTIATE_TEST_SUITE_P(, Enemies,
                         testing::Values("turret", "soldier", "target", "gangCar", "police", "fugitive", "robot",
                                         "helicopter", "drone"),
                         [](const auto& info) { return info.param; });

TEST_F(Combat, AmmunitionFollowsCheckpointsAndEveryShotIsCharged) {
    Begin(R"({"flat": 120, "with": [{"target": 60, "hp": 1.2, "objective": true}, {"bullet": 110}]}, {"checkpoint": 30},
             {"flat": 200, "with": [{"target": 80, "hp": 3.2, "objective": true}]})",
          "1_4_bonus");
    const auto owned = [] { return GameSession::Instance().GetPlayerResource("bullet"); };
    // Ample stock, so that the charge for each shot can be seen in full.
    GameSession::Instance().AddResource("bullet", 100);
    const float ownedAtFirst = owned();
    ASSERT_EQ(Rounds(), 31);

    ASSERT_TRUE(RideAlong(140));
    EXPECT_EQ(Rounds(), 31 - 3 + 12) << "three hits of 0.4 take 1.2";
    ASSERT_TRUE(run->RideUntil([] { return Eliminations() == 2; }, 20)) << "across a reload";
    // The second target has 3.2 health, which takes eight hits of 0.4.
    EXPECT_EQ(Rounds(), 40 - 8);

    FallOff();
    Respawn();
    EXPECT_EQ(Rounds(), 40);
    EXPECT_EQ(Gun().GetAmmoInWeapon(), 6);
    // All 3 + 8 shots are charged for good, even the eight whose rounds the respawn gave back. The
    // 12 rounds picked up do not enter the owned stock.
    EXPECT_EQ(owned(), ownedAtFirst - 11);

    FallOff();
    Restart();
    EXPECT_EQ(Rounds(), 31);
}

class Weapons : public Combat, public testing::WithParamInterface<std::string> {};

TEST_P(Weapons, EachClassIsInTheRidersHandAndShoots) {
    // The order matters: the session has to be there before a weapon is added to it, and the
    // weapon must be owned, chosen and equipped before Begin sets up the ride.
    EnsureGameStarted();
    const std::string id = "weapon_" + GetParam() + "_1";
    GameSession::Instance().AddWeaponToOwnedList(id);
    GameSession::Instance().SetCurrentWeaponId(id);
    CurrentBikeDatas::Instance().EquipSelection();
    BeginWith(R"({"target": 60})");
    EXPECT_EQ(Gun().Owner().Name(), GetParam());
    EXPECT_TRUE(run->RideUntil(IsEnemyDead, 8));
}

INSTANTIATE_TEST_SUITE_P(, Weapons, testing::Values("submachine", "rifle", "shotgun", "launcher"));

TEST_F(Combat, AKillHandsOverToTheNextEnemyInRangeAndDisarmsItsTrap) {
    BeginWith(
        R"({"target": 60, "objective": true}, {"target": 75, "disarms": "fence"}, {"damageZone": 90, "id": "fence"})");
    // Full health at 140 means that the second target fell before the fence at 90, and so that the
    // gun moved on at once after the first kill.
    ASSERT_TRUE(RideAlong(140));
    EXPECT_EQ(Hp(), fullHealth);

    FallOff();
    Respawn();
    // Resetting the Intent drops the shots, so the second target survives and the fence stays
    // armed.
    run->steer = [](const Situation&, Intent& intent) { intent = {}; };
    ASSERT_TRUE(RideAlong(140));
    EXPECT_LT(Hp(), fullHealth) << "the fence is back";
}

TEST_F(Combat, ALaserNeverHurts) {
    BeginWith(R"({"turret": 60, "weapon": "laser"}, {"traffic": 200})");
    // Without wheelies, an unhurt rider cannot be put down to dodging.
    RideUnarmed(false);
    ASSERT_TRUE(RideAlong(150));
    player.ReleaseAll();
    player.Hold("Brake");
    player.Wait(12);
    EXPECT_EQ(Hp(), fullHealth);
}

struct Stopped {
    const char* weapon;
    bool firesOn;
};

class StoppedPursuers : public Combat, public testing::WithParamInterface<Stopped> {};

// A stopped turret stays active: its bursts are refused, but its missiles fly on.
TEST_P(StoppedPursuers, RefuseTheirBurstsButNotTheirMissiles) {
    BeginWith(fmt::format(R"({{"drone": 100, "weapon": "{}", "length": 20}})", GetParam().weapon));
    const EnemyFollowerEngine& drone = *FindOfType<EnemyFollowerEngine>();
    RideUnarmed(true);
    ASSERT_TRUE(RideAlong(150));
    ASSERT_FALSE(drone.IsFollowing());
    // Measured only once the drone has stopped, so that any later loss comes from a stopped
    // pursuer.
    const float health = Hp();
    player.ReleaseAll();
    player.Hold("Brake");
    player.Wait(12);
    EXPECT_EQ(Hp() < health, GetParam().firesOn);
}

INSTANTIATE_TEST_SUITE_P(, StoppedPursuers, testing::Values(Stopped{"gun", false}, Stopped{"missile", true}),
                         [](const auto& info) { return std::string(info.param.weapon); });

TEST_F(Combat, TheCrosshairGoesWhereAnEnemyShowsItAndNotWhereTheRiderAims) {
    BeginWith(R"({"drone": 40, "length": 300}, {"fugitive": 120, "length": 300})");
    const auto pursuers = FindAllOfType<EnemyFollowerEngine>();
    ASSERT_EQ(pursuers.size(), 2);
    // The crosshair sits in the hierarchy of the pursuer that shows it, so the parent chain tells
    // whose it is.
    const auto isOver = [](const EnemyFollowerEngine& pursuer) {
        return Race()._crosshair->Owner().IsWithin(*pursuer._crosshairHolder);
    };
    RideUnarmed(false);
    // Between the two starting points, at 40 and 120, only the drone follows, so aim and crosshair
    // agree. At 140 both follow, and the two part.
    ASSERT_TRUE(RideAlong(100));
    ASSERT_TRUE(Race()._playerHasTarget);
    const Ref<EnemyHealth> aimedAt = Gun().GetEnemyHealth();
    ASSERT_EQ(aimedAt, pursuers[0]->_enemyHealth);
    EXPECT_TRUE(isOver(*pursuers[0]));

    ASSERT_TRUE(RideAlong(140));
    ASSERT_TRUE(pursuers[1]->IsFollowing());
    ASSERT_TRUE(Race()._playerHasTarget);
    EXPECT_EQ(Gun().GetEnemyHealth(), aimedAt);
    EXPECT_TRUE(isOver(*pursuers[1])) << "the last pursuer to start shows it";
}

TEST_F(Combat, AShotDownDroneFallsOnWhileSeenAndStopsOnceLeftBehindWhereverItFalls) {
    BeginWith(R"({"drone": 80, "objective": true, "altitude": 15})");
    ASSERT_TRUE(run->RideUntil(IsEnemyDead, 20));
    const Rigidbody& wreck = *FindOfType<EnemyFollowerEngine>()->_rb;
    player.ReleaseAll();
    player.Hold("Brake");
    player.Wait(9);
    // The picture runs from 0 to 1 in both viewport axes. This check makes sure that the wreck was
    // in view, without which the next one would prove nothing.
    const Vec3 seen = Camera::Main()->WorldToViewport(wreck.Owner().Position());
    ASSERT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1) << "out of the picture";
    EXPECT_FALSE(wreck.IsKinematic()) << "it stops in mid-air";
    EXPECT_GT(wreck.Speed(), 0.5f);

    player.ReleaseAll();
    EXPECT_TRUE(run->RideUntil([&] { return wreck.IsKinematic(); }, 15))
        << "it would move its pieces, and cost the step, for the rest of the ride";
    // Stopping is not enough: it must have happened because the camera had left the wreck, and not
    // after some fixed time.
    EXPECT_TRUE(IsLeftBehind(wreck.Owner().Position()));
}

TEST_F(Combat, AWrecksPiecesTumbleWhileSeenAndStopOnceTheCameraHasLeftThemBehind) {
    BeginWith(R"({"target": 60}, {"target": 250})");
    const auto targets = FindAllOfType<EnemyHealth>();
    ASSERT_EQ(targets.size(), 2);
    // Both cases get the same 4.5 s, once at rest beside the pieces and once riding on, so the
    // difference comes from the camera and not from the time.
    for (const bool ridesOn : {false, true}) {
        SCOPED_TRACE(ridesOn ? "riding on" : "stopped beside them");
        const EnemyHealth& target = *targets[ridesOn ? 1 : 0];
        ASSERT_TRUE(run->RideUntil([&] { return target.IsDead(); }, 20));
        // Collected after the kill, so that the list holds the bodies of the wreck.
        const auto pieces = target.Owner().GetAllInChildren<Rigidbody>();
        const auto countStill = [&] {
            return std::ranges::count_if(pieces, [](const Ref<Rigidbody>& piece) { return piece->IsKinematic(); });
        };
        ASSERT_FALSE(pieces.empty());
        ASSERT_EQ(countStill(), 0);
        if (ridesOn) {
            EXPECT_TRUE(run->RideUntil([&] { return countStill() == std::ssize(pieces); }, 4.5f));
        } else {
            player.ReleaseAll();
            player.Hold("Brake");
            player.Wait(4.5f);
            EXPECT_EQ(countStill(), 0);
            player.ReleaseAll();
        }
    }
}

TEST_F(Combat, PursuersKeepTheirPlaceOverHillsAndJumpsAndAreParkedAgain) {
    Begin(
        R"({"flat": 60, "with": [{"fugitive": 10, "length": 400}, {"helicopter": 10, "length": 400, "armed": false}, {"traffic": 55}]},
             {"hills": 120, "height": 1.5, "count": 3}, {"slope": 70, "rise": 8}, {"flat": 20}, {"kicker": 12, "angle": 16},
             {"gap": 14, "rise": -1}, {"landing": 40, "rise": -4}, {"flat": 150})");
    const auto pursuers = FindAllOfType<EnemyFollowerEngine>();
    // Index 2 is the traffic vehicle, which the check on distance travelled relies on.
    const std::vector<Ref<Object>> vehicles{pursuers[0]->Owner(), pursuers[1]->Owner(),
                                            FindOfType<NpcVehicule>()->Owner()};
    std::vector<Vec3> parked;
    parked.reserve(vehicles.size());
    for (const Ref<Object>& vehicle : vehicles) parked.push_back(vehicle->Position());

    RideUnarmed(false);
    // Looks every 20 m from 80 to 380, sixteen times, so that a pursuer lost on one hill cannot
    // catch up unnoticed before the end.
    for (int stretch = 0; 80 + 20 * stretch < 390; ++stretch) {
        const float x = 80.f + 20.f * stretch;
        ASSERT_TRUE(RideAlong(x));
        for (const auto& pursuer : pursuers) {
            const Vec3 lead = pursuer->Owner().Position() - Position();
            ASSERT_TRUE(pursuer->IsFollowing() && lead.x > 5 && lead.x < 25 && std::abs(lead.y) < 8)
                << x << ": " << lead.x << ", " << lead.y;
        }
    }
    // Without this, a vehicle that never moved would pass the check for being parked again.
    EXPECT_GT(glm::distance(vehicles[2]->Position(), parked[2]), 50);
    FallOff();
    Respawn();
    player.Wait(1);
    for (size_t i = 0; i < vehicles.size(); ++i)
        EXPECT_LT(glm::distance(vehicles[i]->Position(), parked[i]), 0.01f) << i;
}

TEST_F(Combat, APursuerParkedOnASlopeLevelsOutOnTheFlat) {
    Begin(R"({"flat": 40}, {"slope": 60, "rise": 10, "with": [{"fugitive": 10, "length": 400}]}, {"flat": 300})",
          "1_4_bonus");
    const Object& vehicle = FindOfType<EnemyFollowerEngine>()->Owner();
    ASSERT_GT(vehicle.EulerAngles().z, 10);
    RideUnarmed(false);
    ASSERT_TRUE(RideTo(FindByName("flat")->Position().x + 200));
    // The angle is read as 0 to 360, so a nose one degree down may appear as 359. The smaller of
    // 359 and 360 - 359 = 1 is the real tilt.
    const float pitch = vehicle.EulerAngles().z;
    EXPECT_LT(std::min(pitch, 360 - pitch), 2) << "it would ride nose up all the way";
}

TEST_F(Combat, APursuerThatStopsIsParkedOnceTheCameraHasLeftIt) {
    BeginWith(R"({"police": 10, "length": 60})");
    const EnemyFollowerEngine& pursuer = *FindOfType<EnemyFollowerEngine>();
    const Rigidbody& body = *pursuer.Owner().Get<Rigidbody>();
    RideUnarmed(false);
    ASSERT_TRUE(RideAlong(50));
    ASSERT_TRUE(pursuer.IsFollowing());
    ASSERT_FALSE(body.IsKinematic());
    ASSERT_TRUE(run->RideUntil([&] { return !pursuer.IsFollowing(); }, 10));
    EXPECT_TRUE(run->RideUntil([&] { return body.IsKinematic(); }, 8)) << "it would rest on the ground in every step";

    FallOff();
    Respawn();
    player.Wait(1);
    // Being parked must not be final: a body left kinematic would not follow in the next life.
    EXPECT_TRUE(run->RideUntil([&] { return pursuer.IsFollowing(); }, 10)) << "it comes again";
}

TEST_F(Combat, ARocketZoneHandsItsLauncherTheBikeAndTheMapOpensItsFire) {
    BeginWith(R"({"rocketZone": 80, "ahead": -30})");
    const TurretZorv& launcher = *FindOfType<TurretZorv>();
    // Starts the alert by hand, far from the zone, to separate it from the gate. Six seconds are
    // sampled in tenths and the result is accumulated, so a warning that ends before the loop does
    // still counts.
    FindOfType<DangerZoneRPG>()->StartAlert();
    bool hasWarned = false;
    for (int tenth = 0; tenth < 60; ++tenth) {
        player.Wait(0.1f);
        hasWarned |= launcher.IsWarning();
    }
    EXPECT_FALSE(hasWarned) << "the alert alone does not start it";
    RideUnarmed(true);
    ASSERT_TRUE(RideAlong(75));
    EXPECT_TRUE(run->RideUntil([&] { return launcher.IsWarning(); }, 4)) << "the zone's gate does";
    EXPECT_TRUE(run->RideUntil([&] { return launcher.IsFiring(); }, 2)) << "a launch is firing";
}

/// Whether it has crashed: the wreck burns.
bool HasCrashed(const EnemyFollowerEngine& pursuer) {
    return pursuer._psFire->IsPlaying();
}

TEST_F(Combat, APursuerCrashesWhenItsRoofHitsTheGroundWhetherFollowingOrNot) {
    BeginWith(R"({"police": 10, "length": 60})");
    EnemyFollowerEngine& pursuer = *FindOfType<EnemyFollowerEngine>();
    Object& vehicle = pursuer.Owner();
    RideUnarmed(false);
    // The pursuer does not follow before it starts either, so the progress is needed to know that
    // it has finished: 10 + 60 = 70.
    ASSERT_TRUE(run->RideUntil([&] { return Progress() > 70 && !pursuer.IsFollowing(); }, 20));
    player.ReleaseAll();
    player.Hold("Brake");
    player.Wait(1);
    ASSERT_FALSE(HasCrashed(pursuer));

    // The box has the tag and layer of real ground and encloses the roof, so being a trigger is
    // all that sets it apart. It has to go before the vehicle is turned over, or the second check
    // would not be about the ground alone.
    Object& roof = *vehicle.FindChild("Roof");
    Object& overhang = World::Current().Origin().CreateChild("Overhang", roof.Position());
    overhang.SetTag(tags::Ground)
        .SetLayer(layers::Ground)
        .Add<BoxCollider>(Vec3(3), ColliderOptions{.isTrigger = true});
    player.Wait(0.5f);
    EXPECT_FALSE(HasCrashed(pursuer)) << "a trigger is no ground";
    overhang.Destroy();

    vehicle.SetPosition(vehicle.Position() + AxisY * 2.f).SetEulerAngles({0, 0, 180});
    player.Wait(1.5f);
    EXPECT_TRUE(HasCrashed(pursuer)) << "on its roof";
}

TEST_F(Combat, APursuerWhosePlaceIsOverAGapCrashesAndSinksAsAWreck) {
    Begin(R"({"flat": 60, "with": [{"fugitive": 10, "length": 400}]}, {"flat": 100}, {"gap": 30}, {"flat": 100})",
          "1_4_bonus");
    EnemyFollowerEngine& pursuer = *FindOfType<EnemyFollowerEngine>();
    const Object& vehicle = pursuer.Owner();
    const Object& pit = *FindByName("Pit");
    RideUnarmed(false);
    // The bike waits before the gap, and the pursuer keeps its place ahead.
    ASSERT_TRUE(RideTo(pit.Position().x - pursuer._decalageX - 12));
    player.ReleaseAll();
    player.Hold("Brake");
    player.Wait(14);
    EXPECT_TRUE(HasCrashed(pursuer));
    const Vec3 fallen = vehicle.Position();
    player.Wait(2);
    // Free, it would be hundreds of metres down by now; a wreck's drag holds it below 1 m/s, and it stops once the
    // camera has left it behind.
    EXPECT_LT(fallen.y - vehicle.Position().y, 2.f) << "nothing below stops it, and it falls freely";
    EXPECT_GT(vehicle.Position().y, -30.f);
}

TEST_F(Combat, TwoHundredRespawnsUnderFireLeaveNothingBehind) {
    BeginWith(
        R"({"gangCar": -12}, {"helicopter": -14}, {"police": -12}, {"rocketZone": -15, "ahead": 30}, {"sniperZone": -10},
                 {"turret": 15, "hp": 0.4}, {"soldier": 25}, {"damageZone": -5}, {"traffic": 30, "cue": 40})",
        "editor");
    int settled = 0;
    for (int life = 0; life < 200; ++life) {
        // Lives last 0.8, 1.1, 1.4, 1.7 or 2 s in turn, so the crashes interrupt the attacks at
        // different stages. Whether the bike has crashed by then makes no difference, and the
        // result is not used.
        run->RideUntil([] { return Display().IsBikeCrashed(); }, 0.8f + 0.3f * (life % 5));
        FallOff();
        Respawn();
        ASSERT_FALSE(HasFailure()) << "life " << life;
        // The baseline is taken after a hundred lives, when the pools have largely filled. A
        // single object left behind by each respawn would add 100 in the remaining lives, twice
        // what is allowed.
        if (life == 99) settled = Entity::LiveCount();
    }
    // The pools may yet meet a busier moment than any before.
    EXPECT_LT(Entity::LiveCount() - settled, 50);
}

}  // namespace
