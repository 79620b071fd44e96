#pragma once

#include <functional>

namespace platform {

/// The store's own dialogue for rating the game. Each step calls `done` on the main thread, perhaps inside the call.
class StoreReview {
public:
    virtual ~StoreReview() = default;

    virtual void RequestFlow(std::function<void(bool granted)> done) = 0;
    /// Only after a granted request.
    virtual void LaunchFlow() = 0;
};

/// For a game that came from no store: completes at once and says so in the log.
class LocalStoreReview : public StoreReview {
public:
    void RequestFlow(std::function<void(bool granted)> done) override { done(true); }
    void LaunchFlow() override;
};

}  // namespace platform
