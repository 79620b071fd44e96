#pragma once

#include <optional>
#include <string>

#include "app/Game.h"

namespace app {

struct CommandLine {
    GameOptions game{.display = Display::Window};
    std::string mission;          ///< to start by itself; with none, the game boots as usual
    std::optional<int> exitCode;  ///< set if there is nothing to run: help, the version or a mistake has been printed
};

CommandLine ParseCommandLine(int argc, const char* const* argv);

/// From "1280x720". Nothing for any other form, or a size that no screen has.
std::optional<engine::PixelSize> ParseSize(const std::string& text);

}  // namespace app
