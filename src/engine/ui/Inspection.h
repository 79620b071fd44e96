#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"

/// What a player would see on the screen right now, for tests and tools.
namespace engine::Inspection {

/// A point where a finger would press `control`, if it is shown, interactable and not wholly covered.
std::optional<Vec2> PressPoint(Control& control);
/// Whether the middle of `control` is out of sight in a scroll view that can bring it back.
bool CanBeScrolledTo(Control& control);
/// The controls that have a press point, topmost first.
std::vector<Ref<Control>> ReachableControls();
/// The shown, interactable controls above the topmost backdrop that covers the screen, reachable or not.
std::vector<Ref<Control>> OfferedControls();
/// The texts of the shown labels, markup and all, in painting order.
std::vector<std::string> ShownTexts();

// Each fault is one line that starts with the path of its object.

/// Labels whose text, shrunk as far as it may be, spills out of their rectangle or off the screen.
std::vector<std::string> ClippedLabels();
/// Characters that no font has, and sprites that do not exist.
std::vector<std::string> MissingGlyphs();
/// Offered controls that cannot be pressed, nor scrolled into view.
std::vector<std::string> UnreachableButtons();

}  // namespace engine::Inspection
