/*
 * Hands out the version macro as a string to callers.
 */
#include "platform/Version.h"

namespace platform {

std::string ApplicationVersion() {
    return DUSTLINE_VERSION;
}

}  // namespace platform
