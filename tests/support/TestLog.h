#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Log.h"

/// The log as the running test has seen it. An error line that the test has not taken fails it.
namespace test {

/// Takes the lines of `level` that contain `text` out of the record, and returns how many there were.
int TakeLogLines(engine::LogLevel level, std::string_view text);
inline int TakeErrors(std::string_view text) {
    return TakeLogLines(engine::LogLevel::Error, text);
}
inline int TakeWarnings(std::string_view text) {
    return TakeLogLines(engine::LogLevel::Warning, text);
}

/// Where a file of tests/data is.
std::string DataPath(std::string_view file);

}  // namespace test
