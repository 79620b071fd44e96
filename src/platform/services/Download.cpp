/*
 * Fetches the content of an address into memory. File addresses are read directly; the others go
 * through curl, driven in short steps so that a request to stop is noticed. Receive gathers the
 * body, and Perform reduces every ending to one curl code, on which Download either throws or
 * completes the reply. An HTTP error status does not throw: the caller finds it in the reply.
 */
#include "platform/services/Download.h"

#include <curl/curl.h>

#include <memory>
#include <optional>

#include "engine/scene/Log.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

using engine::Fail;

constexpr int StopCheckMilliseconds = 20;
constexpr long MostRedirects = 3;

struct Sink {
    std::string& body;
    size_t limit;
};

// Curl passes 1 as the unnamed size, so `count` is in bytes.
size_t Receive(char* data, size_t, size_t count, void* context) {
    const Sink& sink = *static_cast<Sink*>(context);
    // A body of exactly the limit passes: with 65000 of 65536 bytes held, 536 more fit and 537 do
    // not.
    if (sink.body.size() + count > sink.limit) return 0;  // ends the transfer with CURLE_WRITE_ERROR
    sink.body.append(data, count);
    return count;
}

/// As curl_easy_perform, which could not be stopped promptly when the game ends.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> driver(curl_multi_init(), curl_multi_cleanup);
    if (curl_multi_add_handle(driver.get(), transfer) != CURLM_OK) return CURLE_FAILED_INIT;

    int running = 0;
    // The count of running transfers falls to 0 on success and failure alike; which it was stands
    // in the message read below.
    while (curl_multi_perform(driver.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(driver.get(), nullptr, 0, StopCheckMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* outcome = curl_multi_info_read(driver.get(), &unread);
    // No message means that the loop was left before the transfer ended, as after a request to
    // stop.
    const CURLcode code = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
    // The message does not outlive this removal, hence the copy of its result.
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
    // Decoding turns a path such as /tmp/a%20b into the name on disk, "/tmp/a b".
    curl_url_get(parts.get(), CURLUPART_PATH, &path, CURLU_URLDECODE);
    const CurlText pathOwner(path, curl_free);
    return path ? path : "";
}

}  // namespace

Reply Download(const std::string& url, const DownloadLimits& limits, const std::stop_token& stop) {
    // The transfer's own reading of files would wait for good on a named pipe.
    if (const std::optional<std::string> path = FilePath(url)) {
        std::optional<std::string> body = ReadFile(*path, limits.bytes);
        if (!body) Fail("there is no file {}", *path);
        return {.body = std::move(*body)};
    }

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> owner(curl_easy_init(), curl_easy_cleanup);
    CURL* transfer = owner.get();
    if (!transfer) Fail("the transfer cannot be set up");

    Reply reply;
    Sink sink{reply.body, limits.bytes};
    curl_easy_setopt(transfer, CURLOPT_URL, url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
    // Even a transfer that began over http may be redirected to https alone.
    curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, MostRedirects);
    // Covers the whole transfer, connecting and redirects included.
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
    // Keeps curl from using signals for its timeouts, which do not suit a worker thread.
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &sink);

    const CURLcode code = Perform(transfer, stop);
    if (code == CURLE_WRITE_ERROR) Fail("the answer is longer than {} bytes", limits.bytes);
    if (code != CURLE_OK) Fail("{}", curl_easy_strerror(code));

    curl_off_t retryAfter = 0;
    curl_easy_getinfo(transfer, CURLINFO_RESPONSE_CODE, &reply.httpStatus);
    // Stays 0 if the server names no delay.
    curl_easy_getinfo(transfer, CURLINFO_RETRY_AFTER, &retryAfter);
    reply.retryAfter = std::chrono::seconds(retryAfter);
    return reply;
}

}  // namespace platform
