/*
 * Puts one mission through a series of trial rides and fails if any of them ends other than
 * expected. Prove rides it at two frame rates with three seeds apiece, then on other vehicles,
 * then crashing at checkpoints, then on throttle alone. RideOnce gives each trial its own session,
 * while the report lambda prints a line for it and folds the outcome into the verdict. A failed
 * trial does not stop the ones after it.
 */
#include "app/FirstScene.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/Startup.h"
#include "playtest/Commands.h"
#include "playtest/rider/MissionRun.h"

namespace playtest {
namespace {

constexpr const char* FirstMission = "1_0";

Line RideOnce(const Options& options, const std::string& mission, const std::string& bike, const RideStyle& style) {
    Session session(options);
    if (!bike.empty()) GiveBike(bike);
    app::StartMission(mission);
    MissionRun run(session, style);
    run.Play();
    return run.Result();
}

/// The first vehicle of each category that the mission allows, after the one that every player has.
std::vector<std::string> OtherVehicles(const std::string& missionId) {
    const Session session({});
    KQ::EnsureGameStarted();
    const KQ::GameDatas& catalogue = KQ::GameDatas::Instance();
    std::vector<std::string> ids;
    for (const KQ::BikeCategory& category : KQ::BikeCategories) {
        const auto& bikes = catalogue.GetBikeList();
        const auto first = std::find_if(bikes.begin(), bikes.end(),
                                        [&](const auto& row) { return row.second.m_category == category.name; });
        if (catalogue.GetMission(missionId).*category.allowed && first != bikes.begin()) ids.push_back(first->first);
    }
    return ids;
}

}  // namespace

bool Prove(const Options& options, const Arguments& arguments) {
    const std::string mission = arguments.Text("mission");
    bool holds = true;
    const auto report = [&holds](const std::string& trial, Line result, bool passed) {
        for (const char* key : {"mission", "ghostSamples", "simSeconds", "wallSeconds"}) result.erase(key);
        Line line{{"trial", trial}, {"passed", passed}};
        line.update(result);
        Print(line);
        holds &= passed;
    };

    for (const float fps : {24.f, 60.f}) {
        for (const std::uint64_t seed : {1, 2, 3}) {
            const std::string trial = fmt::format("fps-{}-seed-{}", fps, seed);
            // Only the data folder, seed and frame rate are set here, so the caller's other
            // options fall back to their defaults; the later trials pass on whatever ForLeg
            // returns.
            const Line result =
                RideOnce({.dataDir = options.ForLeg(trial).dataDir, .seed = seed, .fps = fps}, mission, "", {});
            report(fmt::format("--fps {} --seed {}", fps, seed), result, IsClean(result));
        }
    }
    for (const std::string& bike : OtherVehicles(mission)) {
        const Line result = RideOnce(options.ForLeg("bike-" + bike), mission, bike, {});
        report("--bike " + bike, result, result["won"]);
    }

    const Line respawning = RideOnce(options.ForLeg("crash-at-checkpoints"), mission, "", {.crashAtCheckpoints = true});
    // Winning is not enough: with 4 checkpoints, a won ride that counts 5 crashes fails.
    report("--crash-at-checkpoints", respawning,
           respawning["won"] == true && respawning["crashes"] == respawning["checkpoints"]);
    // The first mission forgives anything; the others have to be ridden.
    const Line careless = RideOnce(options.ForLeg("throttle-only"), mission, "", {.throttleOnly = true});
    // For 1_0 this passes when the ride is won, for 2_0 when it is not.
    report("--throttle-only", careless, careless["won"] == (mission == FirstMission));
    return holds;
}

}  // namespace playtest
