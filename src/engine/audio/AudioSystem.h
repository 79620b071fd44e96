#pragma once

#include <memory>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/scene/RefList.h"
#include "engine/scene/System.h"

namespace engine {

class AudioDevice;
class AudioSource;

/// Keeps the time of all sources and tells the device, if there is one, what is to be heard each frame.
class AudioSystem : public System {
public:
    AudioSystem();
    ~AudioSystem() override;

    /// Without a device, sound runs on a silent clock and nothing is synthesised.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    /// Has the samples made in the background, so that they are there when the clip is first played.
    void Prepare(const ClipPtr& clip, bool backwards = false);

    void Run(Phase phase) override;

    RefList<AudioSource> sources;  ///< the enabled ones
    std::set<AudioGroup> mutedGroups;
    bool paused = false;

private:
    std::unique_ptr<AudioDevice> _device;
};

}  // namespace engine
