#include "engine/audio/ClipBuffers.h"

#include <AL/al.h>

#include <cmath>
#include <utility>

#include "engine/audio/Track.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

/// One worker takes only clips up to this many seconds, so that a click never waits behind a piece of music.
constexpr float ShortClip = 4;

ALuint MakeBuffer(const AudioClip& clip, bool backwards) {
    try {
        const std::vector<std::int16_t> pcm = clip.Synthesise().Pcm(backwards);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, clip.Format().stereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.data(),
                     static_cast<ALsizei>(pcm.size() * sizeof pcm[0]), synth::SampleRate);
        return buffer;
    } catch (const std::exception& error) {
        Log::Error("a clip of {} s could not be synthesised: {}", clip.Length(), error.what());
        return 0;
    }
}

}  // namespace

ClipBuffers::ClipBuffers() {
    for (const float longestClip : {ShortClip, INFINITY}) {
        _workers.emplace_back([this, longestClip](const std::stop_token& stop) { Work(stop, longestClip); });
    }
}

ClipBuffers::~ClipBuffers() {
    _workers.clear();
    for (const auto& [key, buffer] : _buffers) alDeleteBuffers(1, &buffer.name);
    for (const unsigned name : _doomed) alDeleteBuffers(1, &name);
}

unsigned ClipBuffers::Request(const ClipPtr& clip, bool backwards) {
    const std::lock_guard lock(_mutex);
    const Key key{clip.get(), backwards};
    Buffer& buffer = _buffers[key];
    // Either new, or left by a clip that had the same address.
    if (buffer.original.expired()) {
        Doom(std::exchange(buffer.name, 0));
        buffer.original = clip;
        _waiting.emplace(clip->Length(), Job{key, clip});
        ++_unfinished;
        _changed.notify_all();
    }
    return buffer.name;
}

void ClipBuffers::WaitForAll() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [this] { return _unfinished == 0; });
}

void ClipBuffers::DropUnused() {
    const std::lock_guard lock(_mutex);
    // A clip that is waiting or being made is held by its job, so what has expired is done.
    std::erase_if(_buffers, [this](auto& entry) {
        if (!entry.second.original.expired()) return false;
        Doom(entry.second.name);
        return true;
    });
    std::vector<unsigned> doomed = std::exchange(_doomed, {});
    for (const unsigned name : doomed) Doom(name);
}

void ClipBuffers::Doom(unsigned name) {
    if (name == 0) return;
    alGetError();
    alDeleteBuffers(1, &name);
    if (alGetError() != AL_NO_ERROR) _doomed.push_back(name);  // a source that plays out its last sound still has it
}

void ClipBuffers::Work(const std::stop_token& stop, float longestClip) {
    const auto hasJob = [&] { return !_waiting.empty() && _waiting.begin()->first <= longestClip; };
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, hasJob) && !stop.stop_requested()) {
        // The worker for long clips starts on the longest, so that music does not wait for every effect either.
        const Job job = _waiting.extract(longestClip == ShortClip ? _waiting.begin() : --_waiting.end()).mapped();
        lock.unlock();
        const ALuint name = MakeBuffer(*job.clip, job.key.backwards);
        lock.lock();
        _buffers[job.key].name = name;
        --_unfinished;
        _changed.notify_all();
    }
}

}  // namespace engine
