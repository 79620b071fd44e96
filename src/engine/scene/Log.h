#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log, on standard error. Safe to use from any thread.
namespace Log {

using Observer = std::function<void(LogLevel, const std::string&)>;

void Write(LogLevel level, const std::string& line);
/// Lines below this level are still counted and observed, but not printed.
void SetPrintLevel(LogLevel level);
/// Error lines written since the program started.
int ErrorCount();
/// Replaces the one observer, which sees every line.
void SetObserver(Observer observer);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log

[[noreturn]] void ThrowRuntimeError(const std::string& message);

/// Throws std::runtime_error. Say what went wrong, with which object, and the remedy.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
    ThrowRuntimeError(fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
