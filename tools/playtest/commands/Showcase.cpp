/*
 * Shows the landscape and the widgets, either in a window or as a measured run without one. The
 * measured run goes through the quality levels, and TimeQuality loads the landscape afresh for
 * each, takes a picture and prints frame times. The widgets come last, and their inspection alone
 * decides the verdict; with --window the result is true once the game has run.
 */
#include <algorithm>
#include <chrono>

#include "engine/render/Renderer.h"
#include "playtest/Commands.h"
#include "playtest/Report.h"
#include "playtest/Session.h"
#include "playtest/WidgetSampler.h"
#include "playtest/showcase/Landscape.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float SecondsToSamples = 3;
constexpr int TimedFrames = 200;

template <class Action>
double MillisecondsOf(Action&& action) {
    const auto start = std::chrono::steady_clock::now();
    action();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void SetQuality(int quality) {
    Screen::SetQualityLevel(quality);
    Screen::OnSetQuality(quality);
}

void Load(Daytime daytime) {
    World::Current().ReplaceScene([daytime] { BuildLandscape(daytime); });
}

void TimeQuality(Session& session, Daytime daytime, int quality) {
    SetQuality(quality);
    // The first step belongs to the load time, so work that the new scene does in its first frame
    // is counted there and not among the timed frames.
    const double loadMs = MillisecondsOf([&] {
        Load(daytime);
        session.Step();
    });
    session.player.Wait(SecondsToSamples);
    session.Shot("landscape-" + std::to_string(quality));

    std::vector<double> frames;
    size_t triangles = 0;
    for (int i = 0; i < TimedFrames; ++i) {
        frames.push_back(MillisecondsOf([&] { session.Step(); }));
        triangles += Renderer::Current()->GetStatistics().triangles;
    }
    // Sorting makes the percentiles plain positions: of 200 frames, index 100 is the median and
    // index 197 the 99th percentile, with two slower frames above it.
    std::ranges::sort(frames);
    Print({{"quality", quality},
           {"triangles", triangles / TimedFrames},
           {"medianMs", Rounded(frames[TimedFrames / 2])},
           {"p99Ms", Rounded(frames[TimedFrames * 99 / 100 - 1])},
           {"loadSeconds", Rounded(loadMs / 1000)}});
}

void ShowInWindow(const Options& options, Daytime daytime) {
    // The game has to exist before the quality is set and the scene loaded.
    app::Game game({.display = app::Display::Window, .size = options.size});
    if (options.quality) SetQuality(*options.quality);
    Load(daytime);
    WidgetSampler();
    game.Run();
}

}  // namespace

bool Showcase(const Options& options, const Arguments& arguments) {
    const Daytime daytime = arguments.Has("--night") ? Daytime::Night : Daytime::Day;
    if (arguments.Has("--window")) {
        ShowInWindow(options, daytime);
        return true;
    }

    Session session(options, Session::Drawing::EveryFrame);
    while (Renderer::Current()->WarmUp()) continue;
    for (int quality = 0; quality <= Screen::BestQuality; ++quality) {
        // Without a chosen quality the fallback equals the loop's own level, so all of them run;
        // otherwise just the chosen one does.
        if (options.quality.value_or(quality) == quality) TimeQuality(session, daytime, quality);
    }
    WidgetSampler();
    session.player.Wait(1);
    return session.Inspect("widgets");
}

}  // namespace playtest
