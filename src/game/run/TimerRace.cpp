#include "game/run/TimerRace.h"

#include <fmt/core.h>

#include "engine/scene/Time.h"
#include "game/run/UiManager.h"

namespace KQ {
namespace {

std::string Written(fmt::format_string<int, int, int> format, float seconds) {
    const int ms = static_cast<int>(seconds * 1000.0);
    return fmt::format(format, ms / 60000, ms / 1000 % 60, ms % 1000);
}

}  // namespace

std::string TimerRace::GetTimeConverted(float timee) { return Written("{}:{:02}:{:03}", timee); }

void TimerRace::Update() {
    if (!_timerActive) return;
    t += engine::Time::Delta();
    _uiManager->UpdateTimerRace(Written("{}:{:02}.<size=30>{:03}</size>", t));
}

}  // namespace KQ
