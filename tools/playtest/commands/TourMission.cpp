/*
 * Plays through a mission as a player would and has the session inspect each screen on the way. A
 * Tourist carries the player and one running verdict through the stages of the first tour. Each
 * stage starts where the one before it left the game, so their order cannot change. The second
 * tour stands alone: it rides a longer level until the tank is empty.
 */
#include "playtest/commands/TourMission.h"

#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "game/text/Lang.h"
#include "playtest/Drill.h"
#include "playtest/Session.h"

namespace playtest {
namespace {

/// Looks at screens once they have settled, and remembers whether all were clean.
struct Tourist {
    Session& session;
    Player& player = session.player;
    bool clean = true;

    void See(const std::string& screen, float after = 0.8f) {
        player.Wait(after);
        // No short circuit here: a screen is still inspected after an earlier one had a fault, and
        // a single fault keeps the verdict false.
        clean &= session.Inspect("mission-" + screen);
    }
    void Visit(const std::string& screen, const char* open, const char* close, float after = 0.1f) {
        player.Tap(open);
        See(screen, after);
        player.Tap(close);
    }
};

void TourRide(Tourist& tourist) {
    Player& player = tourist.player;
    tourist.See("brief");
    player.Tap("Start");
    tourist.See("countdown", 0.3f);
    tourist.Visit("objective", "Objective", "CloseDetail");
    tourist.Visit("crash-count", "Crashes", "CloseDetail");
    tourist.Visit("pause", "Pause", "Resume");
    drill::RideUntil(player, [] { return Player::Sees(KQ::Tr("checkpoint")); });
    tourist.See("checkpoint", 0.5f);
    drill::RideUntil(player, [] { return Player::CanPress("CloseTutorial"); });
    tourist.See("lesson");
    player.Tap("CloseTutorial");
    drill::RideUntil(player, [] { return Player::Sees(KQ::Tr("coinIcon")); });
    tourist.See("ride", 0.5f);
}

void TourCrashes(Tourist& tourist) {
    // The limit screen takes a second crash, so the first one has to be left through the respawn.
    drill::Crash(tourist.player);
    tourist.See("crash");
    tourist.player.Tap("Respawn");
    drill::Crash(tourist.player);
    tourist.See("crash-limit");
    tourist.player.Tap("WatchVideo");
    tourist.See("video", 2);
}

void TourVictory(Tourist& tourist) {
    drill::RideUntil(tourist.player, [] { return KQ::Race()._uiManager->IsVictory(); });
    // The waits add up: these three looks come at least 1.6, 6.8 and 15.8 seconds after the
    // victory.
    tourist.See("complete", 1.6f);
    tourist.See("results-counting", 5.2f);
    tourist.See("results", 9);
    tourist.Visit("leaderboards", "Leaderboard", "Close");
}

}  // namespace

bool TourMission(Session& session) {
    // The tutorial at 30 comes before the coins at 50, which is the order in which TourRide waits
    // for them.
    drill::Load({.length = 300,
                 .features = R"({"tutorial": 30, "text": "tutoRacing_avoidBackPush"}, {"coin": 50, "count": 3})"});
    Tourist tourist{session};
    TourRide(tourist);
    TourCrashes(tourist);
    TourVictory(tourist);
    return tourist.clean;
}

bool TourEmptyTank(Session& session) {
    Tourist tourist{session};
    drill::Load({.length = 1800});
    drill::Start(tourist.player);
    drill::RideUntil(
        tourist.player, [] { return Player::CanPress("Jerrycan"); }, 90);
    // The Jerrycan button is seen but never pressed, so the failure screen is reached by waiting
    // alone.
    tourist.See("out-of-fuel", 0.3f);
    tourist.See("failed", 6);
    return tourist.clean;
}

}  // namespace playtest
