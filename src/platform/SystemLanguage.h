#pragma once

#include <string>

namespace platform {

/// The two-letter code of the language that the user prefers, such as "fr"; empty if the system names none.
std::string SystemLanguage();

}  // namespace platform
