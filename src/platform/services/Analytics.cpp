#include "platform/services/Analytics.h"

#include <nlohmann/json.hpp>

#include <ctime>
#include <filesystem>
#include <fstream>

#include "engine/scene/Log.h"

namespace platform {

LocalAnalytics::LocalAnalytics(std::string path, std::uintmax_t sizeLimit)
    : _path(std::move(path)), _sizeLimit(sizeLimit) {}

void LocalAnalytics::LogEvent(const std::string& name, const std::string& parameter, const std::string& value) {
    nlohmann::json event{{"time", std::time(nullptr)}, {"event", name}};
    if (!parameter.empty()) event["parameters"][parameter] = value;
    const std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';

    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_path, error);
    if (!error && size + line.size() > _sizeLimit) std::filesystem::rename(_path, _path + ".old", error);

    std::ofstream file(_path, std::ios::app);
    const bool failed = !(file << line << std::flush);
    if (failed && !_failing) {
        engine::Log::Warning("the event {} could not be written to {}, nor will others until it can", name, _path);
    }
    _failing = failed;
}

}  // namespace platform
