/*
 * Fetches configuration values on a detached worker and brings them back to the main thread. Fetch
 * stops the worker before it, then starts one that downloads, parses and posts its result; the
 * posted call replaces the active values only on success, then reports. The worker runs on its own
 * copies of the options and the stop token, and uses this object only in the posted call.
 */
#include "platform/services/UrlRemoteConfig.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <thread>

#include "engine/scene/Log.h"
#include "engine/scene/MainThread.h"

namespace platform {
namespace {

using engine::Fail;
using Status = FetchResult::Status;

constexpr long HttpOk = 200;
constexpr long HttpTooManyRequests = 429;
constexpr std::chrono::seconds LongestThrottle = std::chrono::days(365);
constexpr std::chrono::milliseconds StopGrace{200};

struct Fetched {
    FetchResult result;
    RemoteConfig::Values values;
};

// Numbers and booleans are kept as their JSON text: {"a": 1.5, "b": true, "c": null} gives a =
// "1.5" and b = "true". Null, arrays and nested objects are skipped. Malformed text parses to a
// discarded value, which is no object, and so fails too.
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

// Turns each standard exception into a Failure, as one that left the worker thread would end the
// process.
Fetched FetchNow(const UrlRemoteConfig::Options& options, const std::stop_token& stop) {
    const std::time_t now = std::time(nullptr);
    try {
        const Reply reply = Download(options.url, options.limits, stop);
        if (reply.httpStatus == HttpTooManyRequests) {
            // A negative delay counts as none, and an overlong one as 365 days.
            return {{Status::Throttled, now + std::clamp(reply.retryAfter, {}, LongestThrottle).count()}};
        }
        if (reply.httpStatus != 0 && reply.httpStatus != HttpOk) Fail("the server answered {}", reply.httpStatus);
        return {{Status::Success, now}, ParseValues(reply.body)};
    } catch (const std::exception& error) {
        return {{Status::Failure, now, error.what()}};
    }
}

}  // namespace

UrlRemoteConfig::~UrlRemoteConfig() {
    StopWorker();
}

void UrlRemoteConfig::StopWorker() {
    _stop.request_stop();
    // A stopped transfer ends within a poll; a worker held up anyway is left to itself, for closing must not wait.
    if (_workerEnded.valid()) _workerEnded.wait_for(StopGrace);
    // A requested stop cannot be taken back, so the next worker needs a fresh source.
    _stop = {};
}

void UrlRemoteConfig::Fetch(engine::Entity& owner, OnFetched done) {
    // Both early answers call `done` before Fetch returns.
    if (_options.url.empty()) return done({Status::Success, std::time(nullptr)});
    if (!_options.reachable) return done({Status::Failure, std::time(nullptr), "the game is offline"});

    StopWorker();
    std::promise<void> ended;
    _workerEnded = ended.get_future();
    // The worker owns all it uses, since it may outlive this object and the world.
    std::thread([options = _options, stop = _stop.get_token(), done, mainThread = engine::MainThread(owner),
                 alive = std::weak_ptr(_alive), this, ended = std::move(ended)]() mutable {
        const Fetched fetched = FetchNow(options, stop);
        if (!stop.stop_requested()) {
            mainThread.Post([alive, this, done, fetched] {
                // Posted calls run on the main thread, where this object ends.
                if (alive.expired()) return;
                if (fetched.result.status == Status::Success) _active = fetched.values;
                done(fetched.result);
            });
        }
        // Ready only as the thread exits, so that StopWorker waits for the thread's end rather
        // than for this line.
        ended.set_value_at_thread_exit();
    }).detach();
}

}  // namespace platform
