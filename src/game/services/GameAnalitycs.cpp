/*
 * Passes events to the platform's analytics service; a whole number is turned into text first and
 * then takes the same route.
 */
#include "game/services/GameAnalitycs.h"

#include "platform/Services.h"

namespace KQ {

void GameAnalitycs::LogEvent(const std::string& eventName, const std::string& param, const std::string& val) {
    platform::GetServices().analytics->LogEvent(eventName, param, val);
}

void GameAnalitycs::LogEvent(const std::string& eventName, const std::string& param, int val) {
    LogEvent(eventName, param, std::to_string(val));
}

}  // namespace KQ
