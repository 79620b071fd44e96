#pragma once

#include <string>

namespace KQ {

/// Such as "1:15.250", with the milliseconds in smaller print. Never rounds up.
std::string TimerStepConverterWithMs(float seconds);
/// Such as "1:15".
std::string TimerStepConverterNoMs(float seconds);

}  // namespace KQ
