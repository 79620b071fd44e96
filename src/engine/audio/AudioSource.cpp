/*
 * Keeps the playing state of a source: one main voice and any number of one-shots, each with its
 * own clock. SoundOn describes the voices to the device, and Advance moves their clocks on,
 * whether or not they were in range. The device recognises a voice by its id and fades out what is
 * no longer described, so stopping needs no call to it.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// Takes its object with it once the object's source has finished.
class PassingSound : public Component {
    void Update() override {
        // Needs an AudioSource on the same object, as the result of Get is used unchecked.
        if (!Owner().Get<AudioSource>()->IsPlaying()) Owner().Destroy();
    }
};

}  // namespace

AudioSource::Voice AudioSource::Voice::Start(ClipPtr clip, float time, float volume) {
    // Ids are shared by all sources and not reused, so playing a clip again opens a new channel in
    // the device while the old one fades.
    static std::uint64_t lastId = 0;
    // The length is read before the clip is moved from.
    const float start = std::clamp(time, 0.f, clip->Length());
    return {.clip = std::move(clip), .id = ++lastId, .time = start, .volume = volume, .playing = true};
}

void AudioSource::Voice::Advance(float seconds, bool loop) {
    if (!playing) return;
    const double length = clip->Length();
    time += seconds;
    if (loop) {
        // Floor wraps both ways and over several lengths. With a length of 2, a time of 4.5
        // becomes 0.5, and -0.5 becomes 1.5 when played backwards.
        time -= length * std::floor(time / length);
    } else if (time < 0 || time >= length) {
        time = std::clamp(time, 0., length);
        playing = false;
    }
}

void AudioSource::PlayFrom(float seconds) {
    // Replaces the voice that is playing. Its own volume is 1 because SoundOn multiplies by the
    // source's volume.
    if (_clip && IsActiveAndEnabled()) _voice = Voice::Start(_clip, seconds, 1);
}

void AudioSource::PlayRandom(const ClipSet& clips) {
    // With an empty set the present clip stays and is played.
    if (!clips.empty()) _clip = Random().Pick(clips);
    Play();
}

void AudioSource::PlayOneShot(ClipPtr clip, float volumeScale) {
    if (clip && IsActiveAndEnabled()) _oneShots.push_back(Voice::Start(std::move(clip), 0, volumeScale));
}

void AudioSource::Stop() {
    _voice = {};
    _oneShots.clear();
}

void AudioSource::OnEnable() {
    AudioSystem& audio = GetSystem<AudioSystem>();
    audio.sources.Add(*this);
    // A negative pitch needs the samples in reverse, so the direction is passed along.
    if (_clip) audio.Prepare(_clip, _pitch < 0);
    if (_playOnEnable) Play();
}

void AudioSource::OnDisable() {
    GetSystem<AudioSystem>().sources.Remove(*this);
    Stop();
}

void AudioSource::SoundOn(AudioDevice& device, const Pose& toListener) const {
    if (!_voice.playing && _oneShots.empty()) return;
    // The position is relative to the listener, so a sound with no place in the world sits at 0.
    const Vec3 position = _spatial ? toListener * Owner().Position() : Vec3(0);
    // Out of range the voice isn't described but its clock runs on, so on return it is taken up at
    // the time it has reached by then.
    if (glm::length(position) >= _farRange) return;

    const auto sound = [&](const Voice& voice, bool loop) {
        // A copy is moved ahead by one frame to learn whether this is the voice's last. That holds
        // only if Advance is then given the same unscaled time.
        Voice next = voice;
        next.Advance(Time::UnscaledDelta() * _pitch, loop);
        device.Sound({.id = voice.id,
                      .clip = voice.clip,
                      .time = static_cast<float>(voice.time),
                      .volume = Clamp01(_volume * voice.volume),
                      .pitch = _pitch,
                      .loop = loop,
                      .ending = !next.playing,
                      .position = position,
                      .nearRange = _nearRange,
                      .farRange = _farRange});
    };
    if (_voice.playing) sound(_voice, _loop);
    for (const Voice& oneShot : _oneShots) sound(oneShot, false);
}

void AudioSource::Advance(float seconds) {
    _voice.Advance(seconds * _pitch, _loop);
    for (Voice& oneShot : _oneShots) oneShot.Advance(seconds * _pitch, false);
    std::erase_if(_oneShots, [](const Voice& oneShot) { return !oneShot.playing; });
}

void PlayClipAt(std::string_view path, Vec3 position, float volume) {
    // Loaded first, so an unknown path throws before an object is created.
    ClipPtr clip = LoadClip(path);
    World::Current().Build([&] {
        Object& object = Object::Create(std::string(path), position);
        auto& source = object.Add<AudioSource>();
        source._clip = std::move(clip);
        source._volume = volume;
        source._spatial = true;
        // OnEnable reads this field and the clip, so it must not run before the block has set
        // them.
        source._playOnEnable = true;
        object.Add<PassingSound>();
    });
}

}  // namespace engine
