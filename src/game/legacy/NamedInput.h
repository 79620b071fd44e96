#pragma once

#include <string_view>

/// Input by name, past the buttons on the screen. An unknown name throws.
namespace NamedInput {

/// "Fire1": the space bar, or a finger on the scene.
bool GetButton(std::string_view name);
/// "Horizontal" or "Vertical": -1, 0 or 1, by the arrow keys.
float GetAxis(std::string_view name);

}  // namespace NamedInput
