/*
 * Rides one mission with every frame drawn, and prints how fast it ran. Warming up and starting
 * the game come before any clock; loading is timed on its own; then a test rider plays while a
 * callback after each step notes the frame's length and the heaviest drawing. The figures are
 * worked out when the ride is over.
 */
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "app/FirstScene.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "game/core/Startup.h"
#include "game/run/SingletonRace.h"
#include "game/run/UiManager.h"
#include "playtest/Commands.h"
#include "playtest/rider/MissionRun.h"

namespace playtest {
namespace {

/// A frame this long is seen as a stutter at any rate the game is meant to hold.
constexpr double HitchSeconds = 0.05;

// Places the hitch by game time and measures it by the wall clock, since a slow frame advances the
// game no further than a quick one.
struct Hitch {
    double rideSeconds;
    double seconds;
};

/// The slowest few, in the order they came, as "at 12.3 s: 80 ms".
std::vector<std::string> Described(std::vector<Hitch> hitches) {
    constexpr size_t Shown = 8;
    // Sorted twice: by length to choose which to keep, and then by time to put those back in the
    // order of the ride.
    std::ranges::sort(hitches, std::greater(), &Hitch::seconds);
    hitches.resize(std::min(hitches.size(), Shown));
    std::ranges::sort(hitches, std::less(), &Hitch::rideSeconds);
    std::vector<std::string> lines;
    lines.reserve(hitches.size());
    for (const Hitch& hitch : hitches)
        lines.push_back(fmt::format("at {:.1f} s: {:.0f} ms", hitch.rideSeconds, 1000 * hitch.seconds));
    return lines;
}

}  // namespace

bool Bench(const Options& options, const Arguments& arguments) {
    Session session(options, Session::Drawing::EveryFrame);
    engine::Renderer& renderer = *engine::Renderer::Current();
    // In the game, the boot screen covers these two.
    while (renderer.WarmUp()) continue;
    KQ::EnsureGameStarted();

    const double loadStart = WallClock();
    app::StartMission(arguments.Text("mission"));
    // The first frame and the renderer's work for it count as loading, so they do not appear as a
    // hitch in the ride.
    session.Step();
    renderer.Finish();
    const double loadSeconds = WallClock() - loadStart;

    MissionRun run(session, {.crashAtCheckpoints = arguments.Has("--crash-at-checkpoints")});
    run.Start();
    std::vector<double> frames;
    std::vector<Hitch> hitches;
    engine::Renderer::Statistics most;
    const double rideStart = engine::Time::Now();
    double before = WallClock();
    const auto timeFrame = [&] {
        const double now = WallClock();
        frames.push_back(now - before);
        if (now - before > HitchSeconds) hitches.push_back({engine::Time::Now() - rideStart, now - before});
        before = now;
        const engine::Renderer::Statistics drawn = renderer.GetStatistics();
        most.triangles = std::max(most.triangles, drawn.triangles);
        most.drawCalls = std::max(most.drawCalls, drawn.drawCalls);
    };
    session.afterFrame = timeFrame;
    const auto seconds = static_cast<float>(arguments.Number("--seconds", 900));
    const bool won = run.RideUntil([] { return KQ::Race()._uiManager->IsVictory(); }, seconds);
    // The callback refers to this function's locals, so it is taken off before they are sorted and
    // summed up.
    session.afterFrame = {};

    // In ascending order the last is the worst, and of 1000 frames the one at index 990 is the
    // 99th percentile.
    std::ranges::sort(frames);
    Print({{"mission", arguments.Text("mission")},
           {"fps", Rounded(frames.size() / std::accumulate(frames.begin(), frames.end(), 0.0), 1)},
           {"p99Ms", Rounded(1000 * frames[frames.size() * 99 / 100], 1)},
           {"worstMs", Rounded(1000 * frames.back(), 1)},
           {"hitches", Described(hitches)},
           {"mostTriangles", most.triangles},
           {"mostDrawCalls", most.drawCalls},
           {"loadSeconds", Rounded(loadSeconds)},
           {"rssMiB", Rounded(ResidentMiB(), 0)}});
    // A ride that was given a time limit need not end in victory to count as done.
    return won || arguments.Has("--seconds");
}

}  // namespace playtest
