/*
 * Starts the sign-in with a callback for its result; a failure is logged and changes nothing else.
 */
#include "game/services/GameServices.h"

#include "engine/scene/Log.h"
#include "platform/Services.h"

namespace KQ {

void GameServices::Init() {
    platform::GetServices().playerServices->Authenticate([](bool success) {
        if (!success) engine::Log::Info("Authentication failed");
    });
}

}  // namespace KQ
