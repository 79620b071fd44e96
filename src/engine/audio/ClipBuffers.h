#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

/// The samples of clips as OpenAL buffers, synthesised on worker threads and kept for as long as their clip lives.
class ClipBuffers {
public:
    ClipBuffers();
    ~ClipBuffers();

    /// The buffer if it is ready. If not, 0, and it is on its way.
    unsigned Request(const ClipPtr& clip, bool backwards);
    void WaitForAll();
    /// Deletes the buffers of clips that are gone, once no source plays them any more.
    void DropUnused();

private:
    struct Key {
        const AudioClip* clip;
        bool backwards;

        // NOLINTNEXTLINE(modernize-use-nullptr): the check takes the 0 that a defaulted <=> compares with for a pointer
        auto operator<=>(const Key&) const = default;
    };

    struct Buffer {
        std::weak_ptr<const AudioClip> original;
        unsigned name = 0;  ///< 0 while it is being made
    };

    /// The clip is held until its samples are made.
    struct Job {
        Key key;
        ClipPtr clip;
    };

    void Work(const std::stop_token& stop, float longestClip);
    /// Deleted now if no source plays it, else at a later DropUnused.
    void Doom(unsigned name);

    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<Key, Buffer> _buffers;
    std::multimap<float, Job> _waiting;  ///< by the length of the clip
    std::vector<unsigned> _doomed;
    int _unfinished = 0;
    std::vector<std::jthread> _workers;
};

}  // namespace engine
