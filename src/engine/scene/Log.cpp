/*
 * Sends each line through one process-wide state: Write counts errors, prints through spdlog, then
 * calls the observer. The print level is applied inside the logger, so lines it holds back still
 * reach the count and the observer.
 */
#include "engine/scene/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <atomic>
#include <mutex>
#include <stdexcept>

namespace engine {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%T.%e %^%l%$ %v"); }

    spdlog::logger logger{"dustline", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
    std::atomic<int> errors = 0;
    std::mutex observerMutex;
    Log::Observer observer;
};

LogState& State() {
    // Built on first use, so that even the initializer of another static can log.
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        default: return spdlog::level::err;
    }
}

}  // namespace

void Log::Write(LogLevel level, const std::string& line) {
    LogState& state = State();
    if (level == LogLevel::Error) ++state.errors;
    state.logger.log(ToSpdlog(level), spdlog::string_view_t(line));
    // Held while the observer runs, so the observer must not log or call SetObserver itself: the
    // mutex isn't recursive.
    const std::lock_guard lock(state.observerMutex);
    if (state.observer) state.observer(level, line);
}

void Log::SetPrintLevel(LogLevel level) {
    State().logger.set_level(ToSpdlog(level));
}

int Log::ErrorCount() {
    return State().errors;
}

void Log::SetObserver(Observer observer) {
    const std::lock_guard lock(State().observerMutex);
    State().observer = std::move(observer);
}

void ThrowRuntimeError(const std::string& message) {
    throw std::runtime_error(message);
}

}  // namespace engine
