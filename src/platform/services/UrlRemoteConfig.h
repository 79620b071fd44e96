#pragma once

#include <future>
#include <memory>
#include <stop_token>

#include "platform/services/Download.h"
#include "platform/services/RemoteConfig.h"

namespace platform {

/// Takes the values from a flat JSON object at an https, http or file address, on a worker.
class UrlRemoteConfig : public RemoteConfig {
public:
    struct Options {
        std::string url;  ///< with none, a fetch succeeds at once with no keys
        bool reachable = true;
        DownloadLimits limits;
    };

    explicit UrlRemoteConfig(Options options) : _options(std::move(options)) {}
    /// Stops the fetch, and leaves it behind if it does not end at once.
    ~UrlRemoteConfig() override;

    void Fetch(engine::Entity& owner, OnFetched done) override;

private:
    void StopWorker();

    Options _options;
    std::stop_source _stop;
    std::future<void> _workerEnded;
    /// A result that the worker posts is dropped once this is gone.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace platform
