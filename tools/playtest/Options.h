#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/render/Screen.h"

namespace playtest {

/// What every subcommand accepts.
struct Options {
    std::string dataDir;  ///< with none, a fresh temporary folder
    std::uint64_t seed = 1;
    std::string lang = "en";
    std::optional<int> quality;  ///< with none, the player's setting
    engine::PixelSize size{1280, 720};
    float fps = 50;     ///< simulated frames a second
    std::string shots;  ///< the folder for screenshots; with none, nothing is drawn

    /// For one of several runs that each need a start of their own: the data folder becomes its subfolder `leg`,
    /// emptied first.
    Options ForLeg(const std::string& leg) const;
};

}  // namespace playtest
