#pragma once

#include "content/screens/kit/Kit.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/UiManager.h"
#include "game/run/UiManagerOnCanvas.h"

/// The sections of a mission's display. Each builds its widgets and hands them to the components that drive them.
namespace content::mission {

/// The height of a cinematic band. The bottom one carries the buttons of the brief and of the crash screen.
inline constexpr float BandHeight = 12 * theme::Gap;

/// Pads, gauges and counters: all that is shown only while riding.
void AddRideControls(engine::Object& screen, KQ::UiManager& ui);
/// The progress bar, the race time and the countdown.
void AddRaceProgress(engine::Object& screen, KQ::UiManager& ui);

void AddFloods(engine::Object& screen, KQ::UiManagerOnCanvas& overlays);
void AddNotices(engine::Object& screen, KQ::UiManagerOnCanvas& overlays);

void AddCinematicBands(engine::Object& screen, KQ::UiManager& ui);
void AddStartScreen(engine::Object& screen, KQ::UiManager& ui);
void AddCrashScreen(engine::Object& screen, KQ::UiManager& ui);
void AddVictoryBanner(engine::Object& screen, KQ::UiManager& ui);
void AddResults(engine::Object& screen, KQ::ScoreAndReward& results);
/// The pause, the lessons, the objective's detail and the screen shown while leaving.
void AddInterruptions(engine::Object& screen, KQ::UiManager& ui);

/// The icon of the chosen mission's main objective.
std::string ObjectiveIcon();

}  // namespace content::mission
