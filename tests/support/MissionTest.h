#pragma once

#include "game/bike/Motorcycle_Controller.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "playtest/rider/MissionRun.h"
#include "playtest/rider/TestTrack.h"
#include "support/WorldTest.h"

namespace test {

/// The whole game without a screen, on a small map, played through its buttons.
class MissionTest : public testing::Test {
protected:
    explicit MissionTest(const playtest::Options& options = {}) : session(options) {}

    /// Loads the pieces as LoadTestTrack does, and goes through the countdown.
    void Begin(const std::string& pieces, const std::string& mission = "1_0") {
        playtest::LoadTestTrack(pieces, mission);
        run.emplace(session);
        run->Start();
    }

    /// With the test rider, who respawns by itself.
    bool RideTo(float x, float seconds = 30) {
        return run->RideUntil([x] { return Position().x >= x; }, seconds);
    }
    bool RideToVictory(float seconds = 60) {
        return run->RideUntil([] { return Display().IsVictory(); }, seconds);
    }
    /// Stops short of the respawn.
    bool RideUntilCrash(float seconds = 30) {
        const bool crashed = run->RideUntil([] { return Display().IsBikeCrashed(); }, seconds);
        player.ReleaseAll();
        return crashed;
    }
    /// Leans back until the bike goes over.
    void FallOff() {
        player.ReleaseAll();
        player.Hold("LeanBack");
        ASSERT_TRUE(player.WaitUntil([] { return Display().IsBikeCrashed(); }, 10));
        player.ReleaseAll();
    }
    /// From the crash screen, by the video if that is asked for.
    void Respawn() {
        player.Wait(0.5f);
        player.Tap(player.CanPress("WatchVideo") ? "WatchVideo" : "Respawn");
        ASSERT_TRUE(player.WaitUntil([] { return !Display().IsBikeCrashed(); }, 10));
        session.Step();
    }

    static KQ::Motorcycle_Controller& Bike() { return *KQ::Race()._motorcycle_Controller; }
    static KQ::UiManager& Display() { return *KQ::Race()._uiManager; }
    static engine::Vec3 Position() {
        return playtest::LookAtBike() ? Bike().GetBikeTransform().Position() : engine::Vec3(0);
    }

    playtest::Session session;
    playtest::Player& player = session.player;
    std::optional<playtest::MissionRun> run;
};

}  // namespace test
