/*
 * Commits files in batches on one worker thread and collects how each write ended. Put merges
 * files into the waiting list; Run takes the whole list, commits it with the mutex released, then
 * records the outcomes and, after an error, merges the batch back for a later try. Flush follows
 * the counts of commits begun and ended. One condition variable carries every signal, so whoever
 * wakes must check the state again.
 */
#include "platform/storage/DiskWriter.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "platform/storage/Files.h"
#include "platform/storage/Journal.h"
#include "platform/storage/RecordCipher.h"

namespace platform {
namespace {

/// Adds `file` to `waiting`, or gives its content to the one of the same key there.
void Merge(std::vector<DiskWriter::File>& waiting, DiskWriter::File&& file, bool newer) {
    // Keeps each key once in the list. When `newer` is false, the content already waiting wins and
    // `file` is dropped.
    const auto same = std::ranges::find(waiting, file.key, &DiskWriter::File::key);
    if (same == waiting.end()) {
        waiting.push_back(std::move(file));
    } else if (newer) {
        *same = std::move(file);
    }
}

}  // namespace

DiskWriter::DiskWriter(std::string journal) : _journal(std::move(journal)), _thread([this] { Run(); }) {}

DiskWriter::~DiskWriter() {
    // Comes before `_stopping` is set, because Run then leaves its loop without looking at what
    // still waits.
    Flush();
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _changed.notify_all();
    _thread.join();
}

void DiskWriter::Put(std::vector<File> files) {
    {
        // One lock for the whole group, so that Run cannot take half of it into a commit.
        const std::lock_guard lock(_mutex);
        for (File& file : files) Merge(_waiting, std::move(file), true);
    }
    _changed.notify_all();
}

std::vector<DiskWriter::Outcome> DiskWriter::TakeOutcomes() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_outcomes, {});
}

void DiskWriter::Flush() {
    std::unique_lock lock(_mutex);
    // The next commit takes all that waits now; without any, the one under way is enough.
    const uint64_t last = _waiting.empty() ? _started : _started + 1;
    _tryNow = true;
    _changed.notify_all();
    // A refused commit counts as ended too, so a failing disk does not hold the caller for good.
    _changed.wait(lock, [&] { return _ended >= last; });
}

void DiskWriter::Run() {
    std::unique_lock lock(_mutex);
    while (!_stopping) {
        if (_waiting.empty()) {
            _changed.wait(lock);
            continue;
        }
        if (_refusals > 0 && !_tryNow) {
            // A Put also wakes this wait, but leaves `_tryNow` unset: the loop comes back and
            // waits for the same moment.
            if (_changed.wait_until(lock, _nextTry) == std::cv_status::timeout) _tryNow = true;
            continue;
        }

        std::vector<File> files = std::exchange(_waiting, {});
        _tryNow = false;
        ++_started;
        lock.unlock();
        std::string message;
        const int error = Commit(files, message);
        lock.lock();

        for (const File& file : files) _outcomes.push_back({file.key, file.version, error, message});
        if (error == 0) {
            _refusals = 0;
        } else {
            // Kept for the next commit, under whatever was given meanwhile, so that nothing reaches the disk alone.
            for (File& file : files) Merge(_waiting, std::move(file), false);
            ++_refusals;
            _nextTry = Clock::now() + Pause();
        }
        ++_ended;
        _changed.notify_all();
    }
}

int DiskWriter::Commit(std::vector<File>& files, std::string& message) const {
    try {
        for (File& file : files) {
            if (file.password) file.content = EncodeRecord(file.content, *std::exchange(file.password, std::nullopt));
        }
        if (files.size() == 1) {
            WriteFileAtomically(files.front().path, files.front().content);
        } else {
            std::vector<FileWrite> writes;
            for (const File& file : files) writes.push_back({file.path, file.content});
            WriteTogether(_journal, writes);
        }
        return 0;
    } catch (const WriteError& error) {
        message = error.what();
        return error.code;
    } catch (const std::exception& error) {
        // An error without an errno still needs a nonzero code, since 0 means written.
        message = error.what();
        return EIO;
    }
}

// Called once `_refusals` is at least 1: the pauses are 250 ms, 500 ms, 1 s, 2 s, then 4 s each
// time. The capped shift keeps a long row of refusals from overflowing.
DiskWriter::Clock::duration DiskWriter::Pause() const {
    constexpr auto first = std::chrono::milliseconds(250);
    constexpr auto longest = std::chrono::seconds(4);
    return std::min<Clock::duration>(first * (1 << std::min(_refusals - 1, 5)), longest);
}

}  // namespace platform
