#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/audio/ClipBuffers.h"
#include "engine/audio/Signal.h"
#include "engine/scene/Log.h"

namespace engine {
namespace {

/// A sound whose samples come later than this joins in where it should be by now, rather than start late.
constexpr float LongestLateStart = 0.25f;
/// OpenAL ramps a change of gain over its next mix, which comes within this many frames at any usual frame rate.
constexpr int FadeFrames = 8;
/// Leaves room for a few loud sounds at once before the limiter has to step in.
constexpr float MasterGain = 0.8f;

void Shape(ALuint source, const Sounding& sounding, float volume) {
    alSourcef(source, AL_GAIN, volume);
    alSourcef(source, AL_PITCH, std::abs(sounding.pitch));
    alSourcei(source, AL_LOOPING, sounding.loop);
    // OpenAL's listener looks along -z.
    alSource3f(source, AL_POSITION, sounding.position.x, sounding.position.y, -sounding.position.z);
    alSourcef(source, AL_REFERENCE_DISTANCE, sounding.nearRange);
    alSourcef(source, AL_MAX_DISTANCE, sounding.farRange);
}

bool HasStopped(ALuint source) {
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED;
}

}  // namespace

struct AudioDevice::Context {
    Context(ALCdevice* opened, const ALCint* attributes)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {}
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;
    ~Context() {
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    // Simulated ears would colour the music and the interface, which have no place in the world. The limiter holds
    // the sum of many loud sounds under full scale, as OpenAL does not do by itself for every kind of output.
    constexpr ALCint Attributes[] = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    auto context = std::make_unique<Context>(alcOpenDevice(nullptr), Attributes);
    if (!context->context) {
        Log::Warning("no sound device could be opened: the game will be silent");
        return nullptr;
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(context)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    constexpr ALCint Attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                     ALC_FLOAT_SOFT,           ALC_FREQUENCY,   synth::SampleRate,
                                     ALC_OUTPUT_LIMITER_SOFT,  ALC_TRUE,        0};
    auto context = std::make_unique<Context>(alcLoopbackOpenDeviceSOFT(nullptr), Attributes);
    if (!context->context) Fail("OpenAL has no loopback device: install OpenAL Soft");
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(context)));
}

AudioDevice::AudioDevice(std::unique_ptr<Context> context) : _context(std::move(context)) {
    alcMakeContextCurrent(_context->context);
    alListenerf(AL_GAIN, MasterGain);
    alDistanceModel(AL_LINEAR_DISTANCE_CLAMPED);
    _buffers = std::make_unique<ClipBuffers>();
}

AudioDevice::~AudioDevice() {
    for (const auto& [id, channel] : _channels) Release(channel);
    for (const Released& released : _released) alDeleteSources(1, &released.source);
}

void AudioDevice::Prepare(const ClipPtr& clip, bool backwards) {
    _buffers->Request(clip, backwards);
}

void AudioDevice::Sound(const Sounding& sounding) {
    const bool backwards = sounding.pitch < 0;
    const auto [entry, isNew] = _channels.try_emplace(sounding.id);
    Channel& channel = entry->second;
    if (isNew || channel.backwards != backwards) {
        Release(channel);
        channel = {.firstTime = sounding.time, .backwards = backwards};
    }
    channel.named = true;
    channel.ending = sounding.ending;
    if (channel.source) {
        Shape(channel.source, sounding, sounding.volume);
    } else {
        Start(channel, sounding);
    }
}

void AudioDevice::Start(Channel& channel, const Sounding& sounding) {
    const ALuint buffer = _buffers->Request(sounding.clip, channel.backwards);
    if (!buffer) return;
    const float time =
        std::abs(sounding.time - channel.firstTime) < LongestLateStart ? channel.firstTime : sounding.time;
    const float length = sounding.clip->Length();
    const float offset = channel.backwards ? length - time : time;
    if (offset >= length) return;

    alGenSources(1, &channel.source);
    if (!channel.source) return;  // all are taken: try again next frame
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(channel.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(channel.source, AL_SEC_OFFSET, offset);
    // Cutting into the middle of a wave would click, so such a start is silent and comes up in the next frame.
    Shape(channel.source, sounding, offset > 0 ? 0 : sounding.volume);
    alSourcePlay(channel.source);
}

void AudioDevice::Release(const Channel& channel) {
    if (!channel.source) return;
    if (!channel.ending) alSourcef(channel.source, AL_GAIN, 0);
    alSourcei(channel.source, AL_LOOPING, AL_FALSE);
    _released.push_back({channel.source, channel.ending ? INT_MAX : FadeFrames});
}

void AudioDevice::EndFrame() {
    for (auto& [id, channel] : _channels) {
        if (!channel.named) Release(channel);
    }
    std::erase_if(_channels, [](const auto& entry) { return !entry.second.named; });
    for (auto& [id, channel] : _channels) channel.named = false;

    for (Released& released : _released) {
        released.framesLeft = HasStopped(released.source) ? 0 : released.framesLeft - 1;
        if (released.framesLeft == 0) alDeleteSources(1, &released.source);
    }
    std::erase_if(_released, [](const Released& released) { return released.framesLeft == 0; });
    _buffers->DropUnused();
}

void AudioDevice::FinishPreparing() {
    _buffers->WaitForAll();
}

std::vector<float> AudioDevice::Record(int frames) {
    std::vector<float> mix(2 * static_cast<size_t>(frames));
    alcRenderSamplesSOFT(_context->device, mix.data(), frames);
    return mix;
}

}  // namespace engine
