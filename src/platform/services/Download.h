#pragma once

#include <chrono>
#include <stop_token>
#include <string>

namespace platform {

struct DownloadLimits {
    std::chrono::milliseconds time = std::chrono::seconds(15);
    size_t bytes = 64 * 1024;
};

struct Reply {
    long httpStatus = 0;  ///< 0 for a file
    std::chrono::seconds retryAfter{0};
    std::string body;
};

/// Gets an https, http or file address, with certificates checked; a file address must name a regular file. Blocks,
/// so it belongs on a worker.
/// Throws if there is no whole answer within the limits, or once a stop is requested.
Reply Download(const std::string& url, const DownloadLimits& limits, const std::stop_token& stop);

}  // namespace platform
