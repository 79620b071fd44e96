#pragma once

#include <exception>
#include <string_view>

#include "engine/scene/Entity.h"

namespace engine {

void ReportAbandonedCall(const Entity* owner, std::string_view call, const std::exception& error);

/// Runs a call from the engine into game code. An exception is logged with the owner's path and abandons only this
/// call. `owner` may be null.
template <class Action>
void Guard(const Entity* owner, std::string_view call, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        ReportAbandonedCall(owner, call, error);
    }
}

}  // namespace engine
