/*
 * Sets up one run of the game, advances it frame by frame, and reports on its screens. The
 * constructor turns the options into game settings, then seeds the random numbers and stores the
 * language before a scene is loaded. Time passes through Step: the player's waits call it, so Boot
 * moves the game on simply by waiting for a button.
 */
#include "playtest/Session.h"

#include <filesystem>

#include "app/FirstScene.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/ui/Inspection.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "platform/Services.h"
#include "playtest/Report.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float LongestBoot = 70;  ///< seconds: the configuration's fallback, and the steps before it

app::GameOptions GameOptionsFor(const Options& options, Session::Drawing drawing) {
    // A picture is needed for drawing every frame or for saving shots; with neither, the game runs
    // without a display.
    const bool draws = drawing == Session::Drawing::EveryFrame || !options.shots.empty();
    app::GameOptions game{.display = draws ? app::Display::OffScreen : app::Display::None, .size = options.size};
    game.services.dataFolder = options.dataDir;
    return game;
}

}  // namespace

Session::Session(const Options& options, Drawing drawing)
    : options(options), game(GameOptionsFor(options, drawing)), _drawing(drawing) {
    Random() = RandomGenerator(options.seed);
    platform::GetServices().preferences.SetString("lang", options.lang);
    if (options.quality) {
        KQ::SaveAndLoad::Instance().Init();
        KQ::GameSession::Instance().SetRecordedQualitySetting(*options.quality);
    }
}

void Session::Step() {
    game.Step(1 / options.fps);
    if (_drawing == Drawing::EveryFrame) game.Draw();
    // Comes last, so that a callback that times frames has the drawing included.
    if (afterFrame) afterFrame();
}

void Session::Boot() {
    app::StartFromBoot();
    if (!player.WaitFor("Enter", LongestBoot)) Fail("the splash screen never offered its button");
}

void Session::Shot(const std::string& name) {
    if (options.shots.empty()) return;
    // Does nothing where the folder exists already, so every shot may ask for it.
    std::filesystem::create_directories(options.shots);
    game.Screenshot(options.shots + "/" + name + ".png");
}

bool Session::Inspect(const std::string& screen) {
    Shot(screen);
    Line line{{"screen", screen}};
    bool clean = true;
    for (const auto& [kind, faults] : {std::pair{"clippedLabels", Inspection::ClippedLabels()},
                                       std::pair{"missingGlyphs", Inspection::MissingGlyphs()},
                                       std::pair{"unreachableButtons", Inspection::UnreachableButtons()}}) {
        for (const std::string& fault : faults) Log::Warning("{}, {}: {}", screen, kind, fault);
        line[kind] = faults.size();
        // A fault does not end the loop, so the printed line has all three counts whatever the
        // first one was.
        clean &= faults.empty();
    }
    Print(line);
    return clean;
}

}  // namespace playtest
