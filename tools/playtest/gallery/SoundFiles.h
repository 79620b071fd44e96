#pragma once

#include <string>

namespace playtest {

/// Synthesises every registered clip and, unless `folder` is empty, saves it there as a WAV file.
/// Returns how many there are.
size_t SaveSounds(const std::string& folder);

}  // namespace playtest
