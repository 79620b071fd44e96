/*
 * Logs an exception that Guard caught as an error, led by the owner's path unless the owner is
 * null.
 */
#include "engine/scene/Guard.h"

#include "engine/scene/Log.h"

namespace engine {

void ReportAbandonedCall(const Entity* owner, std::string_view call, const std::exception& error) {
    if (owner) {
        Log::Error("{}: {} failed: {}", owner->Path(), call, error.what());
    } else {
        Log::Error("{} failed: {}", call, error.what());
    }
}

}  // namespace engine
