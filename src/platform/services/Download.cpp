#include "platform/services/Download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/scene/Log.h"

namespace platform {
namespace {

using engine::Fail;
using Clock = std::chrono::steady_clock;

constexpr int StopCheckMilliseconds = 20;
constexpr long MostRedirects = 3;

struct Sink {
    std::string& body;
    size_t limit;
};

size_t Receive(char* data, size_t, size_t count, void* context) {
    const Sink& sink = *static_cast<Sink*>(context);
    if (sink.body.size() + count > sink.limit) return 0;  // ends the transfer with CURLE_WRITE_ERROR
    sink.body.append(data, count);
    return count;
}

/// As curl_easy_perform, which could not be stopped promptly when the game ends.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, StopCheckMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(driver.get(), transfer);
    return code;
}

using CurlText = std::unique_ptr<char, decltype(&curl_free)>;

/// The path of a file address, or nothing for any other kind.
std::optional<std::string> FilePath(const std::string& url) {
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parts(curl_url(), curl_url_cleanup);
    // What cannot be parsed is left to the transfer, which says what is wrong with it.
    if (!parts || curl_url_set(parts.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return std::nullopt;
    char* scheme = nullptr;
    char* path = nullptr;
    curl_url_get(parts.get(), CURLUPART_SCHEME, &scheme, 0);
    const CurlText schemeOwner(scheme, curl_free);
    if (!scheme || std::string_view(scheme) != "file") return std::nullopt;
    curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE);
    const CurlText pathOwner(path, curl_free);
    return path ? path : "";
}

struct FileDescriptor {
    int number;
    ~FileDescriptor() {
        if (number >= 0) close(number);
    }
};

/// Under the same limits as a transfer. The transfer's own reading of files would wait for good on a named pipe.
std::string ReadRegularFile(const std::string& path, const DownloadLimits& limits, const std::stop_token& stop) {
    const Clock::time_point deadline = Clock::now() + limits.time;
    // Not blocking, so that a named pipe with no writer cannot hold the open.
    const FileDescriptor file{open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (file.number < 0) Fail("cannot open {}: {}", path, std::strerror(errno));

    struct stat status {};
    if (fstat(file.number, &status) != 0 || !S_ISREG(status.st_mode)) Fail("{} is not a regular file", path);
    if (static_cast<size_t>(status.st_size) > limits.bytes) Fail("the answer is longer than {} bytes", limits.bytes);

    std::string body;
    char chunk[4096];
    while (true) {
        if (stop.stop_requested()) Fail("the game is ending");
        if (Clock::now() > deadline) Fail("{} was not read within {} ms", path, limits.time.count());
        const ssize_t count = read(file.number, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail("cannot read {}: {}", path, std::strerror(errno));
        if (count == 0) return body;
        // It may have grown since it was measured.
        if (body.size() + count > limits.bytes) Fail("the answer is longer than {} bytes", limits.bytes);
        body.append(chunk, count);
    }
}

}  // namespace

Reply Download(const std::string& url, const DownloadLimits& limits, const std::stop_token& stop) {
    if (const std::optional<std::string> path = FilePath(url)) return {.body = ReadRegularFile(*path, limits, stop)};

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* transfer = owner.get();
    if (!transfer) Fail("the transfer cannot be set up");

    Reply reply;
    Sink sink{reply.body, limits.bytes};
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = Perform(transfer, stop);
    if (code == CURLE_WRITE_ERROR) Fail("the answer is longer than {} bytes", limits.bytes);
    if (code != CURLE_OK) Fail("{}", curl_easy_strerror(code));

    curl_off_t retryAfter = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &reply.httpStatus);
    curl_easy_getinfo(transfer, CURLINFO_RETRY_AFTER, &retryAfter);
    reply.retryAfter = std::chrono::seconds(retryAfter);
    return reply;
}

}  // namespace platform
