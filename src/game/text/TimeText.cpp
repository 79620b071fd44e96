/*
 * Splits seconds into minutes, seconds and milliseconds by truncation.
 */
#include "game/text/TimeText.h"

#include <fmt/core.h>

namespace KQ {

std::string TimerStepConverterWithMs(float seconds) {
    // For 75.25 this takes 75250 and keeps the remainder 250.
    const int ms = static_cast<int>(seconds * 1000.0) % 1000;
    return fmt::format("{}.<size=30>{:03}</size>", TimerStepConverterNoMs(seconds), ms);
}

std::string TimerStepConverterNoMs(float seconds) {
    const int whole = static_cast<int>(seconds);
    return fmt::format("{}:{:02}", whole / 60, whole % 60);
}

}  // namespace KQ
