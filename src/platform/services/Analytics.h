#pragma once

#include <cstdint>
#include <string>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;

    /// Never fails. `parameter` is empty for an event that has none.
    virtual void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) = 0;
};

/// Appends one JSON line per event to a file; nothing leaves the machine.
class LocalAnalytics : public Analytics {
public:
    /// A file that would grow past `sizeLimit` bytes takes the place of `path` + ".old", and a new one begins.
    explicit LocalAnalytics(std::string path, std::uintmax_t sizeLimit = 256 * 1024);

    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;

private:
    std::string _path;
    std::uintmax_t _sizeLimit;
    bool _failing = false;  ///< so that a full disk is logged once, and not at every event
};

}  // namespace platform
