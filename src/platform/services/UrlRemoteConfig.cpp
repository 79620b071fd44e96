#include "platform/services/UrlRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/MainThread.h"

namespace platform {
namespace {

using engine::Fail;
using Status = FetchResult::Status;

constexpr long HttpOk = 200;
constexpr long HttpTooManyRequests = 429;
constexpr std::chrono::seconds LongestThrottle = std::chrono::days(365);

struct Fetched {
    FetchResult result;
    RemoteConfig::Values values;
};

RemoteConfig::Values ParseValues(const std::string& body) {
    const auto object = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
    if (!object.is_object()) Fail("the answer is not a JSON object");

    RemoteConfig::Values values;
    for (const auto& [key, value] : object.items()) {
        if (value.is_string()) values[key] = value.get<std::string>();
        if (value.is_number() || value.is_boolean()) values[key] = value.dump();
    }
    return values;
}

Fetched FetchNow(const UrlRemoteConfig::Options& options, const std::stop_token& stop) {
    const std::time_t now = std::time(nullptr);
    try {
        const Reply reply = Download(options.url, options.limits, stop);
        if (reply.httpStatus == HttpTooManyRequests) {
            return {{Status::Throttled, now + std::clamp(reply.retryAfter, {}, LongestThrottle).count()}};
        }
        if (reply.httpStatus != 0 && reply.httpStatus != HttpOk) Fail("the server answered {}", reply.httpStatus);
        return {{Status::Success, now}, ParseValues(reply.body)};
    } catch (const std::exception& error) {
        return {{Status::Failure, now, error.what()}};
    }
}

}  // namespace

void UrlRemoteConfig::Fetch(engine::Entity& owner, OnFetched done) {
    if (_options.url.empty()) return done({Status::Success, std::time(nullptr)});
    if (!_options.reachable) return done({Status::Failure, std::time(nullptr), "the game is offline"});

    _worker = std::jthread([this, done, mainThread = engine::MainThread(owner)](const std::stop_token& stop) {
        const Fetched fetched = FetchNow(_options, stop);
        if (stop.stop_requested()) return;
        mainThread.Post([this, done, fetched] {
            if (fetched.result.status == Status::Success) _active = fetched.values;
            done(fetched.result);
        });
    });
}

}  // namespace platform
