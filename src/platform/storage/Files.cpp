#include "platform/storage/Files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "engine/scene/Log.h"

namespace platform {
namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

bool WriteThrough(const std::string& path, std::string_view content) {
    const File file(std::fopen(path.c_str(), "wb"));
    return file && std::fwrite(content.data(), 1, content.size(), file.get()) == content.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

}  // namespace

std::optional<std::string> ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"));
    if (!file && errno == ENOENT) return std::nullopt;

    std::string content;
    char chunk[4096];
    while (const size_t count = file ? std::fread(chunk, 1, sizeof chunk, file.get()) : 0) content.append(chunk, count);
    if (!file || std::ferror(file.get())) engine::Fail("cannot read {}: {}", path, std::strerror(errno));
    return content;
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    // One fixed name, so that what a killed process left behind is used again rather than piling up.
    const std::string draft = path + ".tmp";
    if (WriteThrough(draft, content) && std::rename(draft.c_str(), path.c_str()) == 0) return;

    const int reason = errno;
    std::remove(draft.c_str());
    throw WriteError(fmt::format("cannot write {}: {}", path, std::strerror(reason)), reason);
}

std::string SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", path, number);
        if (std::filesystem::exists(name)) continue;
        std::error_code error;
        std::filesystem::rename(path, name, error);
        return error ? fmt::format("{}, where it is, as it cannot be moved ({})", path, error.message()) : name;
    }
}

}  // namespace platform
