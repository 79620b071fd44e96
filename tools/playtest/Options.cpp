#include "playtest/Options.h"

#include <filesystem>

namespace playtest {

Options Options::ForLeg(const std::string& leg) const {
    Options options = *this;
    if (dataDir.empty()) return options;  // each run has a fresh temporary folder anyway
    options.dataDir = (std::filesystem::path(dataDir) / leg).string();
    std::filesystem::remove_all(options.dataDir);
    return options;
}

}  // namespace playtest
