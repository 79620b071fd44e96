#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Track;

/// What is known of a clip before it is synthesised.
struct ClipFormat {
    float seconds = 1;
    bool seamless = false;  ///< made to be looped: what is mixed in past its end comes round to its start
    bool stereo = false;    ///< only a mono clip can have a place in the world
};

/// A sound, as its length and the recipe for its samples. The recipe runs only when somebody is there to hear it.
class AudioClip {
public:
    /// Fills a silent track. It runs on a worker thread, so it must not touch the world.
    using Recipe = std::function<void(Track&)>;

    AudioClip(ClipFormat format, Recipe recipe) : _format(format), _recipe(std::move(recipe)) {}

    /// In seconds.
    float Length() const { return _format.seconds; }
    const ClipFormat& Format() const { return _format; }
    Track Synthesise() const;

private:
    ClipFormat _format;
    Recipe _recipe;
};

using ClipPtr = std::shared_ptr<const AudioClip>;
/// Takes of one sound, to pick from.
using ClipSet = std::vector<ClipPtr>;

void RegisterClip(std::string path, ClipFormat format, AudioClip::Recipe recipe);
/// An unknown path throws. With a device open, the samples start being made in the background.
ClipPtr LoadClip(std::string_view path);
/// Every clip whose path starts with `prefix`, sorted by path. With none, it throws.
ClipSet LoadClips(std::string_view prefix);

}  // namespace engine
