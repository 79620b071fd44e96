/*
 * Registers clips by path as a format and a recipe, and loads them through the shared resource
 * store. Loading also asks the audio system to prepare the samples.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/Track.h"
#include "engine/scene/Resources.h"

namespace engine {

using Clips = Resources<const AudioClip>;

Track AudioClip::Synthesise() const {
    Track track(_format);
    // The recipe runs anew at each call, as the result isn't kept here.
    _recipe(track);
    return track;
}

void RegisterClip(std::string path, ClipFormat format, AudioClip::Recipe recipe) {
    // The factory keeps its own recipe and copies it into each clip it makes.
    Clips::Register(std::move(path),
                    [format, recipe = std::move(recipe)] { return std::make_shared<const AudioClip>(format, recipe); });
}

ClipPtr LoadClip(std::string_view path) {
    ClipPtr clip = Clips::Load(path);
    GetSystem<AudioSystem>().Prepare(clip);
    return clip;
}

ClipSet LoadClips(std::string_view prefix) {
    ClipSet clips;
    for (const std::string& path : Clips::Paths(prefix)) clips.push_back(LoadClip(path));
    if (clips.empty()) Fail("there is no clip whose path starts with \"{}\": register one first", prefix);
    return clips;
}

}  // namespace engine
