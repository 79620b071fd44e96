/*
 * Rides one mission once as the command line asks, prints the result and turns it into a verdict.
 * The bike is given before the mission starts, and the session's current bike is read back
 * afterwards.
 */
#include "app/FirstScene.h"
#include "engine/physics/ColliderOutlines.h"
#include "engine/scene/Log.h"
#include "game/core/GameSession.h"
#include "playtest/Commands.h"
#include "playtest/rider/MissionRun.h"

namespace playtest {

bool Ride(const Options& options, const Arguments& arguments) {
    Session session(options);
    if (arguments.Has("--bike")) GiveBike(arguments.Text("--bike"));
    engine::ShowColliderOutlines(arguments.Has("--colliders"));
    app::StartMission(arguments.Text("mission"));
    const std::string& bike = KQ::GameSession::Instance().GetCurrentBikeId();
    // Without --bike the fallback is the current bike itself, so the comparison can only fail for
    // a bike that was asked for.
    if (arguments.Text("--bike", bike) != bike)
        engine::Fail("this mission does not allow {}", arguments.Text("--bike"));

    MissionRun run(session, {.throttleOnly = arguments.Has("--throttle-only"),
                             .crashAtCheckpoints = arguments.Has("--crash-at-checkpoints"),
                             .trace = arguments.Has("--trace"),
                             .shotInterval = static_cast<float>(arguments.Number("--shot-every", 6))});
    const bool won = run.Play();
    const Line result = run.Result();
    Print(result);
    // With --stars 3, a ride won with 2 stars still returns false.
    return won && result["stars"] >= arguments.Number("--stars", 0);
}

}  // namespace playtest
