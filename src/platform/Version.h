#pragma once

#include <string>

namespace platform {

/// Such as "1.0.0".
std::string ApplicationVersion();

}  // namespace platform
