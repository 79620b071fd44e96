#pragma once

#include "engine/scene/Object.h"

namespace KQ {
class Settings;
class SoundManager;
}  // namespace KQ

namespace content {

/// The basecamp's settings. The popup is the component's own object, and starts inactive.
KQ::Settings& AddSettings(engine::Object& screen, KQ::SoundManager& sounds);

/// The same as a mission's pause, with `_menu` as a row for its buttons. It offers no language, since a change of
/// language reloads the basecamp.
KQ::Settings& AddPauseSettings(engine::Object& screen, KQ::SoundManager& sounds, std::function<void()> onClose);

}  // namespace content
