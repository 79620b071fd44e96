/*
 * Answers a review request with a log line, since there is no store.
 */
#include "platform/services/StoreReview.h"

#include "engine/scene/Log.h"

namespace platform {

void LocalStoreReview::LaunchFlow() {
    engine::Log::Info("this copy of the game came from no store, so there is nowhere to review it");
}

}  // namespace platform
