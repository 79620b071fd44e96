/*
 * Once a frame, in the presentation phase, this offers the enabled sources to the device, moves
 * their clocks on and then closes the device's frame. The AudioListener calls just change the
 * pause and mute state kept in the system, which the next such run reads.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {

AudioSystem::AudioSystem() = default;
// Defaulted here because destroying the unique_ptr needs the full AudioDevice, which the header
// merely declares.
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
}

void AudioSystem::Prepare(const ClipPtr& clip, bool backwards) {
    if (_device) _device->Prepare(clip, backwards);
}

void AudioSystem::Run(Phase phase) {
    if (phase != Phase::Presentation) return;
    const Ref<Camera> camera = Camera::Main();
    const Pose toListener = camera ? camera->Owner().WorldPose().Inverse() : Pose{};
    sources.ForEach([&](AudioSource& source) {
        // Returning here skips the clock too, so a held source resumes where it stopped. A muted
        // group below loses its sound but not its time.
        if (paused && !source._ignoreListenerPause) return;
        if (_device && !mutedGroups.contains(source._group)) source.SoundOn(*_device, toListener);
        source.Advance(Time::UnscaledDelta());
    });
    if (_device) _device->EndFrame();
}

void AudioListener::SetPaused(bool paused) {
    GetSystem<AudioSystem>().paused = paused;
}

bool AudioListener::IsPaused() {
    return GetSystem<AudioSystem>().paused;
}

void AudioListener::SetMuted(AudioGroup group, bool muted) {
    std::set<AudioGroup>& groups = GetSystem<AudioSystem>().mutedGroups;
    if (muted) {
        groups.insert(group);
    } else {
        groups.erase(group);
    }
}

bool AudioListener::IsMuted(AudioGroup group) {
    return GetSystem<AudioSystem>().mutedGroups.contains(group);
}

}  // namespace engine
