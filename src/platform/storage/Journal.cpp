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

struct Contents {
    std::vector<std::string> files;  ///< only names of files in the journal's folder
    bool complete;
};

Contents Names(const std::string& text) {
    std::vector<std::string> lines = engine::Split(text, '\n');
    const bool complete = lines.size() >= 2 && lines.back().empty() && lines[lines.size() - 2] == Complete;
    std::erase_if(lines, [](const std::string& name) {
        return name.empty() || name == Complete || name == "." || name == ".." || name.find('/') != name.npos;
    });
    return {lines, complete};
}

/// Nothing if there is none, or if it cannot be read, which is logged.
std::optional<std::string> ReadJournal(const std::string& path) {
    try {
        return ReadFile(path);
    } catch (const std::exception& error) {
        engine::Log::Warning("the journal of the last save cannot be read, and is left as it is: {}", error.what());
        return std::nullopt;
    }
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
    const std::string folder = FolderOf(journal);
    // One that was still being written names files that were never all written: they are dropped.
    if (const std::optional<std::string> draft = ReadJournal(Draft(journal))) {
        for (const std::string& name : Names(*draft).files) std::remove(Draft(folder + '/' + name).c_str());
        std::remove(Draft(journal).c_str());
    }
    const std::optional<std::string> text = ReadJournal(journal);
    if (!text) return;

    const Contents contents = Names(*text);
    for (const std::string& name : contents.complete ? contents.files : std::vector<std::string>()) {
        const std::string path = folder + '/' + name;
        // One that is missing was put in its place before the kill.
        if (!RenameIntoPlace(Draft(path), path) && errno != ENOENT) {
            return engine::Log::Warning("the last save cannot be finished, as {} stays: {}", path,
                                        std::strerror(errno));
        }
    }
    SyncFolder(folder);
    if (!contents.complete)
        engine::Log::Warning("the journal {} is damaged: the save that it began is dropped", journal);
    std::remove(journal.c_str());
}

}  // namespace platform
