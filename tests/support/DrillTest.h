#pragma once

#include "game/core/GameConf.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/Startup.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/TimerRace.h"
#include "game/run/UiManagerOnCanvas.h"
#include "game/text/Lang.h"
#include "playtest/Drill.h"
#include "support/MissionTest.h"

namespace test {

/// The whole game with a new player, for missions on the drill strip.
class DrillTest : public MissionTest {
protected:
    using Player = playtest::Player;

    DrillTest() { KQ::EnsureGameStarted(); }

    /// Loads the strip and goes through the countdown.
    void BeginDrill(const playtest::drill::Strip& strip = {}) {
        playtest::drill::Load(strip);
        playtest::drill::Start(player);
    }

    static void Configure(const KQ::GameConfDatas& values) {
        KQ::SaveAndLoad::Instance().Save("GameConfDatas", values);
        KQ::GameConf::Instance().ComputeDatas();
    }

    static KQ::GameSession& State() { return KQ::GameSession::Instance(); }
    static KQ::UiManagerOnCanvas& Overlays() { return *KQ::Race()._UiManagerOnCanvas; }
    static KQ::ScoreAndReward& Results() { return *KQ::Race()._scoreAndReward; }
    static float RaceTime() { return Display()._timerRace->GetFinalTime(); }
};

}  // namespace test
