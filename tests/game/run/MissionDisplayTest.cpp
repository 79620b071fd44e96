/*
 * A mission is played from its brief and countdown through crashes, pauses and empty tanks to the
 * way out, checking what the screen offers at each moment. Tests press buttons as a player would,
 * and several measure a delay from both sides: the thing must be missing just before its time and
 * present just after. After a restart the drill has to be started again before it can be ridden.
 */
#include "engine/audio/AudioListener.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "game/run/Checkpoints.h"
#include "game/run/MissionBriefPanel.h"
#include "game/run/SoundManager.h"
#include "platform/Services.h"
#include "support/DrillTest.h"

namespace KQ {
namespace {

using namespace engine;
using namespace playtest;

class MissionDisplayTest : public test::DrillTest {
protected:
    void RunDry() {
        drill::RideUntil(
            player, [] { return Player::CanPress("Jerrycan"); }, 90);
    }

    /// Respawns for free until a video is asked for.
    int CrashesUntilTheVideo(int atMost) {
        // Returns the number of the crash, counted from 1, that asked for the video, and leaves
        // that crash screen open for the caller. 0 means that no crash asked and the player has
        // respawned.
        for (int crashes = 1; crashes <= atMost; ++crashes) {
            drill::Crash(player);
            if (Player::CanPress("WatchVideo")) return crashes;
            player.Tap("Respawn");
        }
        return 0;
    }
};

TEST_F(MissionDisplayTest, TheCountdownTakesThreeSecondsAndTheClockStandsStillInAPause) {
    drill::Load();
    player.Wait(1);
    player.Press(Key::Enter);
    // Each figure is read in the middle of its second, at 0.5, 1.5 and 2.5 s, away from the
    // change. Three seconds are gone after the loop, so one second later the race clock reads
    // about 1.
    for (const char* step : {"3", "2", "1"}) {
        player.Wait(0.5f);
        EXPECT_EQ(Display()._countdownTf->_text, step);
        EXPECT_FALSE(Player::CanPress("Accelerate"));
        player.Wait(0.5f);
    }
    player.Wait(1);
    EXPECT_NEAR(RaceTime(), 1, 0.1f);

    player.Press(Key::Escape);
    const float paused = RaceTime();
    player.Wait(2);
    EXPECT_EQ(RaceTime(), paused);
    EXPECT_TRUE(AudioListener::IsPaused());
    player.Press(Key::Escape);
    player.Wait(1);
    EXPECT_NEAR(RaceTime(), paused + 1, 0.1f);
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(MissionDisplayTest, TheCrashLimitDecidesWhichCrashAsksForAVideo) {
    BeginDrill({.length = 600});
    // Limits 0 and 1 both ask at the second crash, 2 and 3 both at the third, and -1 at none of
    // four. With -1 no crash screen is left to restart from, so the loop ends there and that row
    // must stay last.
    for (const auto& [limit, crash] : {std::pair{0, 2}, {1, 2}, {2, 3}, {3, 3}, {-1, 0}}) {
        Configure({._lastCheckpointSpawnCrashLimit = limit});
        EXPECT_EQ(CrashesUntilTheVideo(4), crash) << "limit " << limit;
        if (crash == 0) break;
        EXPECT_FALSE(Player::CanPress("Respawn"));
        player.Tap("Restart");
        drill::Start(player);
    }
}

TEST_F(MissionDisplayTest, OnlyAVideoWatchedToItsEndRespawnsAtTheCheckpoint) {
    BeginDrill({.length = 600});
    drill::RideUntil(player, [] { return Player::Sees(Tr("checkpoint")); });
    const float postX = Position().x;
    const float postTime = RaceTime();
    ASSERT_EQ(CrashesUntilTheVideo(2), 2);

    platform::GetServices().networkReachable = false;
    player.Tap("WatchVideo");
    EXPECT_TRUE(Player::Sees(Tr("noConnexion")));
    player.Tap("Message/Ok");
    platform::GetServices().networkReachable = true;
    player.Tap("WatchVideo");
    player.Wait(2);
    player.Tap("CloseVideo");
    // A video closed early earns nothing: six seconds is more than its whole length of about five,
    // measured below.
    EXPECT_FALSE(player.WaitFor("Accelerate", 6));

    player.Tap("WatchVideo");
    EXPECT_FALSE(player.WaitFor("Accelerate", 4.8f));
    ASSERT_TRUE(player.WaitFor("Accelerate", 0.5f));
    EXPECT_NEAR(Position().x, postX, 3);
    // The race clock goes back to its reading at the checkpoint, but the crashes stay counted.
    EXPECT_NEAR(RaceTime(), postTime, 0.1f);
    EXPECT_EQ(Results().GetCrashes(), 2);
}

TEST_F(MissionDisplayTest, ARunRestartedFromTheCrashScreenCanBeWon) {
    BeginDrill();
    ASSERT_EQ(CrashesUntilTheVideo(2), 2);
    player.Tap("Restart");
    drill::Start(player);
    drill::Finish(player);
    EXPECT_EQ(Results().GetCrashes(), 0);
}

TEST_F(MissionDisplayTest, ARestartDuringTheCountdownWaitsForTheStartButton) {
    drill::Load();
    player.Tap("Start");
    // Half of the countdown is left here, so the five seconds below would let it finish if it had
    // survived the restart.
    player.Wait(1.5f);
    player.Tap("Pause");
    player.Tap("Restart");
    EXPECT_FALSE(player.WaitFor("Accelerate", 5));
    drill::Start(player);
}

TEST_F(MissionDisplayTest, WithoutABackpackAnEmptyTankEndsTheRunAndTheNextStartsAfresh) {
    BeginDrill({.length = 1800});
    ASSERT_EQ(State().GetBackpackStatus(), 0);
    // Gives the run a past, so that the start button and a clock at 0 at the end show a new run
    // and not a return to a checkpoint.
    drill::Crash(player);
    player.Tap("Respawn");
    RunDry();
    EXPECT_TRUE(Player::Sees(Tr("noBackpack")));
    player.Tap("Jerrycan");
    EXPECT_FALSE(player.WaitFor("Crash/Restart", 4.7f));
    player.Wait(0.5f);
    EXPECT_TRUE(Player::Sees(Tr("outOfFuelMissionFail")));

    player.Tap("Respawn");
    EXPECT_TRUE(player.WaitFor("Start", 1));
    EXPECT_EQ(RaceTime(), 0);
}

TEST_F(MissionDisplayTest, AnAttemptAllowsTwoJerrycans) {
    State().BackpackChange();
    State().AddResource("jerrycan", 3);
    BeginDrill({.length = 3600});
    const float cans = State().GetPlayerResource("jerrycan");
    for (int use = 0; use < 2; ++use) {
        RunDry();
        player.Tap("Jerrycan");
        EXPECT_NEAR(Display().GetFuelLeftPercent(), 0.5f, 0.01f);
        // Waits past the roughly five seconds after which an empty tank fails the run, so the
        // refill must have stopped that countdown.
        EXPECT_FALSE(player.WaitFor("Crash/Restart", 6));
    }
    RunDry();
    EXPECT_TRUE(Player::Sees(Tr("jerricanAlreadyUsed")));
    player.Tap("Jerrycan");
    EXPECT_EQ(Display().GetFuelLeftPercent(), 0);
    // Both refills together lower the stored number by one can, not two.
    EXPECT_EQ(State().GetPlayerResource("jerrycan"), cans - 1);
}

TEST_F(MissionDisplayTest, StoppingOneOverlayLeavesTheOthersRunning) {
    BeginDrill();
    Overlays().TopMessaging("Target ahead");
    Overlays().StopOutOfFuel();
    Overlays().StartOutOfFuel();
    Overlays().DangerZoneRPGClip_activate(20);
    player.Wait(0.1f);
    EXPECT_TRUE(Player::Sees("19"));
    Overlays().DangerZoneRPGClip_desactivate();
    // The two overlays left running finish by themselves within this time. If the stops above had
    // cut their timers, the message would still stand or the failure would not appear.
    player.Wait(5.1f);
    EXPECT_FALSE(Player::Sees("Target ahead"));
    EXPECT_TRUE(Player::Sees(Tr("outOfFuelMissionFail")));
}

TEST_F(MissionDisplayTest, TheToastAddsUpPickupsOfOneKind) {
    BeginDrill();
    // The pickups come 2.5 s apart, while the last toast is still up: a second coin makes 2 + 2 =
    // 4, but another kind starts again at its own 2. After 3.1 s without a pickup the toast is
    // gone.
    for (const auto& [id, shown] : {std::pair{"coin", "+2<sprite=0>"},
                                    {"coin", "+4<sprite=0>"},
                                    {"key", "+2<sprite=2>"},
                                    {"nitro", "+2</size> nitro"}}) {
        Overlays().ShowCheckpoint(id, 2, false);
        player.Wait(2.5f);
        EXPECT_TRUE(Player::Sees(shown)) << shown;
    }
    player.Wait(0.6f);
    EXPECT_FALSE(Player::Sees("nitro"));
}

TEST_F(MissionDisplayTest, TheBriefTurnsItsPagesAndSurvivesAnEmptyStory) {
    drill::Load({.mission = "1_4"});
    player.Wait(1);
    EXPECT_FALSE(Player::CanPress("PreviousPage"));
    player.Tap("NextPage");
    EXPECT_TRUE(Player::Sees("2/2"));
    EXPECT_FALSE(Player::CanPress("NextPage"));

    MissionBriefPanel& brief = *Display()._missionBriefPanel;
    for (const char* id : {"intro_2", "no_such_story"}) {
        brief.OpenPopupMissionBrief(true, id, *Race()._soundManager);
        EXPECT_EQ(brief._popupMissionBriefTitleTf->_text + brief._popupMissionBriefTf->_text, "");
        EXPECT_FALSE(Player::CanPress("NextPage") || Player::CanPress("PreviousPage"));
    }
}

TEST_F(MissionDisplayTest, ThePauseStoresItsSettingsAndLeavesForTheBasecamp) {
    Scenes().Register("BaseCamp", [] {});
    BeginDrill();
    player.Tap("Pause");
    player.Slide("Quality", 0.02f);
    player.Slide("FrameRate", 0.75f);
    player.Tap("Sound");
    EXPECT_EQ(State().GetRecordedQualitySetting(), 0);
    EXPECT_EQ(Screen::Upscaler(), UpscalerMode::UltraPerformance);
    EXPECT_EQ(Screen::TargetFrameRate(), 50);
    EXPECT_FALSE(SoundManager::GetPlayMuteSound());

    // Only a weak pointer is kept, so that the test itself does not hold the mesh alive and the
    // release on leaving can be seen.
    const std::weak_ptr<const Mesh> unused =
        Resources<const Mesh>::Share("Test/unused", [] { return std::make_shared<const Mesh>(); });
    player.Tap("Leave");
    EXPECT_TRUE(unused.expired()) << "what no scene holds is released on the way out";
    ASSERT_TRUE(player.WaitUntil([] { return Scenes().CurrentScene() == "BaseCamp"; }, 5));
    player.Wait(0.1f);
    EXPECT_FALSE(FindOfType<CheckpointManager>());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(AudioListener::IsPaused());
}

TEST_F(MissionDisplayTest, ABasecampThatCannotBeLoadedStartsTheMissionAgain) {
    Scenes().Register("BaseCamp", [] { throw std::runtime_error("broken"); });
    BeginDrill();
    player.Tap("Pause");
    player.Tap("Leave");
    drill::Start(player);
    EXPECT_EQ(test::TakeErrors("BaseCamp"), 1);
    EXPECT_EQ(Time::Scale(), 1);
    // The mission that came back has to be whole: it is crashed, respawned and finished before the
    // exit is tried again with a scene that loads.
    drill::Crash(player);
    player.Tap("Respawn");
    drill::Finish(player);

    Scenes().Register("BaseCamp", [] {});
    player.Tap("Continue");
    EXPECT_TRUE(player.WaitUntil([] { return Scenes().CurrentScene() == "BaseCamp"; }, 5));
}

}  // namespace
}  // namespace KQ
