#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <string>

namespace engine {
class Entity;
}

namespace platform {

struct FetchResult {
    enum class Status { Success, Failure, Throttled };

    Status status = Status::Success;
    std::time_t time = 0;  ///< of the fetch; if throttled, from when the server will answer again
    std::string reason;    ///< of a failure
};

/// Tuning values that the game's operators set, as texts by key.
class RemoteConfig {
public:
    using Values = std::map<std::string, std::string>;
    using OnFetched = std::function<void(const FetchResult&)>;

    virtual ~RemoteConfig() = default;

    /// Calls `done` on the main thread, perhaps inside this call, unless `owner` is gone by then.
    /// After a success the fetched values are already the active ones.
    virtual void Fetch(engine::Entity& owner, OnFetched done) = 0;

    /// Empty for an unset key.
    std::string GetText(const std::string& key) const;
    /// Throws unless the value is a whole number.
    std::int64_t GetInteger(const std::string& key) const;
    /// Understands 1/0, true/false, t/f, yes/no, y/n and on/off in any case; empty is false. Throws on anything else.
    bool GetBoolean(const std::string& key) const;

protected:
    Values _active;
};

}  // namespace platform
