#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioDevice;

/// Plays clips. It keeps its own time, so it behaves the same with and without a device. Disabling it stops it.
class AudioSource : public Component {
public:
    ClipPtr _clip;      ///< a change takes effect at the next Play
    float _volume = 1;  ///< heard as 0..1
    float _pitch = 1;   ///< the speed of playback; negative plays backwards
    bool _loop = false;
    bool _playOnEnable = false;
    bool _ignoreListenerPause = false;
    AudioGroup _group = AudioGroup::Effects;

    bool _spatial = false;  ///< heard from the object's place rather than from everywhere
    float _nearRange = 18;  ///< metres from the camera within which it is at full volume
    float _farRange = 70;   ///< metres from the camera at which it has faded out

    /// From the start, also if it is playing already. Without a clip, or while disabled, it does nothing.
    void Play() { PlayFrom(0); }
    void PlayFrom(float seconds);
    /// Makes one of `clips` the clip, and plays it. An empty set plays the clip it has.
    void PlayRandom(const ClipSet& clips);
    /// Plays `clip` once, on top of whatever else this plays.
    void PlayOneShot(ClipPtr clip, float volumeScale = 1);
    /// Ends the clip and all one-shots.
    void Stop();

    /// Of the clip, not of one-shots. A source that the listener's pause holds counts as playing.
    bool IsPlaying() const { return _voice.playing; }
    /// Seconds into the clip: 0 after Stop, and the end it ran into once it has finished.
    float PlaybackTime() const { return static_cast<float>(_voice.time); }

private:
    friend class AudioSystem;

    /// One playing of a clip.
    struct Voice {
        ClipPtr clip;
        std::uint64_t id = 0;
        double time = 0;
        float volume = 1;
        bool playing = false;

        static Voice Start(ClipPtr clip, float time, float volume);
        void Advance(float seconds, bool loop);
    };

    void OnEnable() override;
    void OnDisable() override;

    void SoundOn(AudioDevice& device, const Pose& toListener) const;
    void Advance(float seconds);

    Voice _voice;
    std::vector<Voice> _oneShots;
};

/// Plays the clip registered under `path` once at a place in the world; it outlives whatever caused it.
void PlayClipAt(std::string_view path, Vec3 position, float volume = 1);

}  // namespace engine
