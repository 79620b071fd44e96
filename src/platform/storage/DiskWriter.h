#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// Writes files on a thread of its own, so that a save, with its wait for the disk, costs the frame nothing. Each file
/// is replaced whole or not at all; one given again before the disk took it is written once, with the newer content.
class DiskWriter {
public:
    /// How one write ended.
    struct Outcome {
        std::string key;
        uint64_t version;
        int error;            ///< 0 once the file is on disk, else the errno that kept it off
        std::string message;  ///< what went wrong, for the log
    };

    DiskWriter();
    /// Returns once everything given has been written or refused.
    ~DiskWriter();
    DiskWriter(const DiskWriter&) = delete;
    DiskWriter& operator=(const DiskWriter&) = delete;

    /// `key` names the write in its outcome; `version` tells a newer write of the same key from an older one. With a
    /// password, the content is enciphered with it first, which is slow enough to be worth doing here too.
    void Put(std::string key, std::string path, uint64_t version, std::string content,
             std::optional<std::string> password = std::nullopt);
    /// What has ended since the last call, in the order it ended.
    std::vector<Outcome> TakeOutcomes();
    /// Waits until everything given so far has ended.
    void Flush();

private:
    struct Job {
        std::string key;
        std::string path;
        uint64_t version;
        std::string content;
        std::optional<std::string> password;
    };

    void Run();
    static Outcome Write(const Job& job);

    std::mutex _mutex;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    std::vector<Outcome> _outcomes;
    bool _writing = false;
    bool _stopping = false;
    std::thread _thread;  ///< last, so that it starts after everything it uses
};

}  // namespace platform
