#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The samples of clips as OpenAL buffers, synthesised on worker threads and kept for as long as the device is open.
class ClipBuffers {
public:
    ClipBuffers();
    ~ClipBuffers();

    /// The buffer if it is ready. If not, 0, and it is on its way.
    unsigned Request(const ClipPtr& clip, bool backwards);
    void WaitForAll();

private:
    struct Job {
        ClipPtr clip;
        bool backwards;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted <=> compares with for a pointer
        auto operator<=>(const Job&) const = default;
    };

    void Work(const std::stop_token& stop, float longestClip);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<Job, unsigned> _buffers;
    std::multimap<float, Job> _waiting;  ///< by the length of the clip
    int _unfinished = 0;
    std::vector<std::jthread> _workers;
};

}  // namespace engine
