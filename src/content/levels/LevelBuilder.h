#pragma once

#include <string>

namespace content {

/// Builds the mission scene that the map `text` describes (see assets/maps/README.md). A bad map throws, naming `file`.
void BuildLevel(const std::string& file, const std::string& text);

/// Makes each file of assets/maps a scene of its name.
void RegisterLevels();

}  // namespace content
