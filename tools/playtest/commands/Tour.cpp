/*
 * Walks through the game in six separate legs and passes only if all were clean. Tour gives each
 * leg a new session with options of its own, and goes on after a leg that failed. TourStart is the
 * first of them, from boot to the end of loading.
 */
#include "app/FirstScene.h"
#include "engine/scene/Scenes.h"
#include "playtest/Commands.h"
#include "playtest/Session.h"
#include "playtest/commands/TourBasecamp.h"
#include "playtest/commands/TourItems.h"
#include "playtest/commands/TourMission.h"

namespace playtest {
namespace {

using namespace engine;

bool TourStart(Session& session) {
    Player& player = session.player;
    app::StartFromBoot();
    player.Wait(1);
    bool clean = session.Inspect("boot");
    // The &= evaluates its right side even after a failure, so later screens are still visited.
    clean &= player.WaitUntil([] { return Scenes().CurrentScene() == "SplashScreen"; }, 10);
    clean &= session.Inspect("splash-waiting");
    clean &= player.WaitFor("Enter");
    clean &= session.Inspect("splash");
    player.Tap("Enter");
    clean &= session.Inspect("loading");
    session.Step();
    // Inspect stands before && so that this last screen is looked at whatever came before.
    return session.Inspect("loading-end") && clean;
}

}  // namespace

bool Tour(const Options& options, const Arguments& /*arguments*/) {
    bool clean = true;
    using Leg = bool (*)(Session&);
    const std::pair<const char*, Leg> legs[]{
        {"start", TourStart}, {"first-visit", TourFirstVisit}, {"veteran", TourVeteran},
        {"items", TourItems}, {"mission", TourMission},        {"empty-tank", TourEmptyTank},
    };
    // Each begins as a new player would.
    for (const auto& [name, leg] : legs) {
        Session session(options.ForLeg(name));
        clean &= leg(session);
    }
    return clean;
}

}  // namespace playtest
