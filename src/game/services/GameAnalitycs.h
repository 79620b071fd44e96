/*
 * Declares one analytics call in two forms, for text and whole-number values, with the parameter
 * and text value optional.
 */
#pragma once

#include <string>

#include "game/core/Singleton.h"

namespace KQ {

/// Named events, fired and forgotten.
class GameAnalitycs : public Singleton<GameAnalitycs> {
public:
    void LogEvent(const std::string& eventName, const std::string& param = {}, const std::string& val = {});
    void LogEvent(const std::string& eventName, const std::string& param, int val);
};

}  // namespace KQ
