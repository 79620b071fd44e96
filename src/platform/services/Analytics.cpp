/*
 * Writes each event as one line of JSON, opening and closing the file every time. That lets the
 * file be renamed between two events, after which the next append creates a new one.
 */
#include "platform/services/Analytics.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>

#include "engine/scene/Log.h"

namespace platform {
namespace {

/// Not blocking, so that a pipe in the file's place cannot hold the game; and only to a regular file.
bool Append(const std::string& path, const std::string& line) {
    const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (file < 0) return false;
    struct stat status {};
    // Evaluated from left to right, so nothing is written before the file is known to be regular.
    // A partial write counts as a failure.
    const bool appended = fstat(file, &status) == 0 && S_ISREG(status.st_mode) &&
                          write(file, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    close(file);
    return appended;
}

}  // namespace

LocalAnalytics::LocalAnalytics(std::string path, std::uintmax_t sizeLimit)
    : _path(std::move(path)), _sizeLimit(sizeLimit) {}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    nlohmann::json event{{"time", std::time(nullptr)}, {"event", name}};
    if (!parameter.empty()) event["parameters"][parameter] = value;
    // Without the replacement, text that is not valid UTF-8 would make dump throw.
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    // With the default limit of 262144, a file of 262000 bytes is moved before a line of 200. A
    // missing file sets the error and is not moved.
    if (!error && size + line.size() > _sizeLimit) std::filesystem::rename(_path, _path + ".old", error);

    const bool failed = !Append(_path, line);
    if (failed && !_failing) {
        engine::Log::Warning("the event {} could not be written to {}, nor will others until it can", name, _path);
    }
    _failing = failed;
}

}  // namespace platform
