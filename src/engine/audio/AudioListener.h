#pragma once

namespace engine {

enum class AudioGroup { Effects, Music };

/// The player's ears, which are at the camera. Pause and mutes last across scenes.
namespace AudioListener {

/// Holds every source where it is, except those that ignore the pause. The time scale has no effect on sound.
void SetPaused(bool paused);
bool IsPaused();

/// The sources of a muted group play on, unheard.
void SetMuted(AudioGroup group, bool muted);
bool IsMuted(AudioGroup group);

}  // namespace AudioListener
}  // namespace engine
