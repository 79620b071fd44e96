#pragma once

#include <thread>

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

    void Fetch(engine::Entity& owner, OnFetched done) override;

private:
    Options _options;
    std::jthread _worker;
};

}  // namespace platform
