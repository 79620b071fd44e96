#pragma once

#include <string>
#include <string_view>

namespace engine {

/// The folder of the running program, ending in a separator.
std::string ProgramFolder();

/// Where a file of the assets folder is, given as for example "ui/play.svg".
std::string AssetPath(std::string_view asset);
/// The whole file. A missing one throws, with the remedy.
std::string ReadAsset(std::string_view asset);

}  // namespace engine
