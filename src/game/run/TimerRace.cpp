/*
 * Adds up frame time while the timer is active and sends the formatted total to the display.
 */
#include "game/run/TimerRace.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "game/run/UiManager.h"
#include "game/text/TimeText.h"

namespace KQ {

std::string TimerRace::GetTimeConverted(float timee) {
    // For 3.25 s, 3250 % 1000 leaves 250 as the milliseconds.
    return fmt::format("{}:{:03}", TimerStepConverterNoMs(timee), static_cast<int>(timee * 1000.0) % 1000);
}

void TimerRace::Update() {
    if (!_timerActive) return;
    t += engine::Time::Delta();
    _uiManager->UpdateTimerRace(TimerStepConverterWithMs(t));
}

}  // namespace KQ
