#include "platform/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/scene/Log.h"
#include "platform/storage/Journal.h"

namespace platform {
namespace {

/// Closes a file descriptor when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor) : _descriptor(descriptor) {}
    ~Descriptor() {
        if (_descriptor >= 0) close(_descriptor);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return _descriptor; }

private:
    int _descriptor;
};

}  // namespace

std::optional<std::string> ReadFile(const std::string& path, size_t most) {
    // Not blocking, so that a pipe in the file's place cannot hold the game; only a regular file is read after that.
    const Descriptor file(open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0 && errno == ENOENT) return std::nullopt;
    struct stat status {};
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0) {
        engine::Fail("cannot read {}: {}", path, std::strerror(errno));
    }
    if (!S_ISREG(status.st_mode)) engine::Fail("cannot read {}: it is no regular file", path);
    if (size_t(status.st_size) > most) engine::Fail("cannot read {}: it is longer than {} bytes", path, most);

    // Up to one byte more than the limit, for a file that grows meanwhile.
    std::string content(size_t(status.st_size) + 1, '\0');
    size_t size = 0;
    while (size <= most) {
        if (size == content.size()) content.resize(std::min(2 * size, most + 1));
        const ssize_t count = read(file.Get(), content.data() + size, content.size() - size);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) engine::Fail("cannot read {}: {}", path, std::strerror(errno));
        if (count == 0) break;
        size += size_t(count);
    }
    if (size > most) engine::Fail("cannot read {}: it is longer than {} bytes", path, most);
    content.resize(size);
    return content;
}

void WriteDraft(const std::string& path, std::string_view content) {
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    bool written = file.Get() >= 0;
    while (written && !content.empty()) {
        const ssize_t count = write(file.Get(), content.data(), content.size());
        if (count < 0 && errno == EINTR) continue;
        written = count > 0;
        if (written) content.remove_prefix(size_t(count));
    }
    if (written && fsync(file.Get()) == 0) return;

    const int reason = errno;
    std::remove(path.c_str());
    throw WriteError(fmt::format("cannot write {}: {}", path, std::strerror(reason)), reason);
}

void WriteFileAtomically(const std::string& path, std::string_view content) {
    // One fixed name, so that what a killed process left behind is used again rather than piling up.
    const std::string draft = path + ".tmp";
    WriteDraft(draft, content);
    if (RenameIntoPlace(draft, path)) return;

    const int reason = errno;
    std::remove(draft.c_str());
    throw WriteError(fmt::format("cannot write {}: {}", path, std::strerror(reason)), reason);
}

std::string SetAside(const std::string& path) {
    for (int number = 1;; ++number) {
        std::string name = fmt::format("{}.damaged-{}", path, number);
        struct stat taken {};
        if (lstat(name.c_str(), &taken) == 0) continue;
        // A folder that cannot even be looked into says so here, once, rather than throwing.
        if (errno != ENOENT || std::rename(path.c_str(), name.c_str()) != 0) {
            return fmt::format("{}, where it is, as it cannot be moved ({})", path, std::strerror(errno));
        }
        return name;
    }
}

}  // namespace platform
