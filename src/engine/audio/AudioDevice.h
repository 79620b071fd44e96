#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/geometry/Math.h"

namespace engine {

class ClipBuffers;

/// One playing of a clip, as it is to be heard this frame.
struct Sounding {
    std::uint64_t id;  ///< the same from frame to frame
    ClipPtr clip;
    float time;  ///< seconds into the clip; the device takes it up when it starts, and then runs by itself
    float volume;
    float pitch;
    bool loop;
    bool ending;    ///< its last frame: what the device has left of it is to be played out
    Vec3 position;  ///< as seen from the listener
    float nearRange;
    float farRange;
};

/// The loudspeakers. Each frame it is told all that sounds; whatever is no longer named fades out.
/// One exists at a time.
class AudioDevice {
public:
    /// The system's default output. Without one, a warning and null.
    static std::unique_ptr<AudioDevice> Open();
    /// An output into memory, which plays only as far as Record asks.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    void Prepare(const ClipPtr& clip, bool backwards);
    void Sound(const Sounding& sounding);
    void EndFrame();

    /// Waits for all clips that are being prepared.
    void FinishPreparing();
    /// The next `frames` of a loopback's mix, left and right in turn.
    std::vector<float> Record(int frames);

private:
    struct Context;

    struct Channel {
        unsigned source = 0;  ///< OpenAL's; 0 until the samples are ready
        float firstTime = 0;  ///< where in the clip it was asked to start
        bool backwards = false;
        bool named = false;  ///< in this frame
        bool ending = false;
    };

    /// A source on its way out.
    struct Released {
        unsigned source;
        int framesLeft;
    };

    explicit AudioDevice(std::unique_ptr<Context> context);

    void Start(Channel& channel, const Sounding& sounding);
    void Release(const Channel& channel);

    std::unique_ptr<Context> _context;
    std::unique_ptr<ClipBuffers> _buffers;
    std::map<std::uint64_t, Channel> _channels;
    std::vector<Released> _released;
};

}  // namespace engine
