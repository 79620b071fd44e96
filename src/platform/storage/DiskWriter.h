#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// Writes files on a thread of its own, so that a save, with its wait for the disk, costs the frame nothing. What is
/// given at once reaches the disk whole or not at all, and never before what was given earlier: the disk holds, at any
/// moment, what was given up to some point. One file given again before the disk took it is written once, with the
/// newer content. What the disk refuses is tried again, sooner or later, with what comes after it.
class DiskWriter {
public:
    /// One file to write.
    struct File {
        std::string key;  ///< names the write in its outcome
        std::string path;
        uint64_t version;  ///< tells a newer write of the same key from an older one
        std::string content;
        /// With a password, the content is enciphered with it first, which is slow enough to be worth doing here too.
        std::optional<std::string> password;
    };

    /// How one write ended.
    struct Outcome {
        std::string key;
        uint64_t version;
        int error;            ///< 0 once the file is on disk, else the errno that kept it off
        std::string message;  ///< what went wrong, for the log
    };

    /// `journal` is the file through which several files are written together.
    explicit DiskWriter(std::string journal);
    /// Tries once more what the disk refused, and returns once everything has been written or refused.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    void Put(std::vector<File> files);
    /// What has ended since the last call, in the order it ended.
    std::vector<Outcome> TakeOutcomes();
    /// Tries at once whatever waits, held back or not, and waits until that has been written or refused.
    void Flush();

private:
    using Clock = std::chrono::steady_clock;

    void Run();
    /// Every file or none; enciphers each first, once.
    int Commit(std::vector<File>& files, std::string& message) const;
    /// After a refusal: the longer the disk has refused, the less often it is asked again.
    Clock::duration Pause() const;

    const std::string _journal;
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<File> _waiting;
    std::vector<Outcome> _outcomes;
    uint64_t _started = 0;  ///< commits begun
    uint64_t _ended = 0;
    int _refusals = 0;  ///< in a row
    Clock::time_point _nextTry;
    bool _tryNow = false;
    bool _stopping = false;
    std::thread _thread;  ///< last, so that it starts after everything it uses
};

}  // namespace platform
