#include "platform/storage/Journal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "engine/scene/Log.h"
#include "engine/scene/Strings.h"
#include "platform/storage/Files.h"

namespace platform {
namespace {

constexpr const char* Complete = "end";  ///< the journal's last line: without it, the journal was cut short

std::atomic<int> renamesBeforeKill = 0;
std::atomic<int> renamesMade = 0;

std::string Draft(const std::string& path) {
    return path + ".tmp";
}

std::string FolderOf(const std::string& journal) {
    return std::filesystem::path(journal).parent_path();
}

/// So that a rename reaches the disk before what follows it, should the power fail.
void SyncFolder(const std::string& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

[[noreturn]] void Refuse(const std::string& path, int reason) {
    throw WriteError(fmt::format("cannot write {}: {}", path, std::strerror(reason)), reason);
}

}  // namespace

void KillBeforeRename(int count) {
    renamesBeforeKill = count;
}

int RenamesMade() {
    return renamesMade;
}

bool RenameIntoPlace(const std::string& from, const std::string& to) {
    if (renamesBeforeKill > 0 && --renamesBeforeKill == 0) raise(SIGKILL);
    if (std::rename(from.c_str(), to.c_str()) != 0) return false;
    ++renamesMade;
    return true;
}

void WriteTogether(const std::string& journal, const std::vector<FileWrite>& files) {
    std::string names;
    for (const FileWrite& file : files) {
        try {
            WriteDraft(Draft(file.path), file.content);
        } catch (const WriteError&) {
            for (const FileWrite& written : files) std::remove(Draft(written.path).c_str());
            throw;
        }
        names += std::filesystem::path(file.path).filename().string() + '\n';
    }
    // The journal is placed as a whole too, so that it names all of the files or does not exist.
    try {
        WriteDraft(Draft(journal), names + Complete + '\n');
    } catch (const WriteError&) {
        for (const FileWrite& written : files) std::remove(Draft(written.path).c_str());
        throw;
    }
    if (!RenameIntoPlace(Draft(journal), journal)) {
        const int reason = errno;
        for (const FileWrite& written : files) std::remove(Draft(written.path).c_str());
        Refuse(journal, reason);
    }
    SyncFolder(FolderOf(journal));
    FinishWrites(journal);
}

void FinishWrites(const std::string& journal) {
    std::optional<std::string> text;
    try {
        text = ReadFile(journal);
    } catch (const std::exception& error) {
        engine::Log::Warning("the journal of the last save cannot be read, and is left as it is: {}", error.what());
        return;
    }
    if (!text) return;

    const std::vector<std::string> names = engine::Split(*text, '\n');
    const bool complete = names.size() >= 2 && names.back().empty() && names[names.size() - 2] == Complete;
    const std::string folder = FolderOf(journal);
    for (size_t i = 0; complete && i + 2 < names.size(); ++i) {
        if (names[i].empty() || names[i] == "." || names[i] == ".." || names[i].find('/') != names[i].npos) continue;
        const std::string path = folder + '/' + names[i];
        // One that is missing was put in its place before the kill.
        if (!RenameIntoPlace(Draft(path), path) && errno != ENOENT) {
            return engine::Log::Warning("the last save cannot be finished, as {} stays: {}", path,
                                        std::strerror(errno));
        }
    }
    SyncFolder(folder);
    if (!complete) engine::Log::Warning("the journal {} was cut short: the save that it began is dropped", journal);
    std::remove(journal.c_str());
}

}  // namespace platform
