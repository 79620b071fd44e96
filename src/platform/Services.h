#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/services/Analytics.h"
#include "platform/services/PlayerServices.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/StoreReview.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/SaveStore.h"

namespace platform {

struct ServiceOptions {
    std::string dataFolder;  ///< with none, a temporary folder that ends with the world
    std::string configUrl;
    bool offline = false;
};

/// Storage and the outside services. They start in their local forms; a port or a test may put others in their place.
class Services {
    std::optional<TemporaryFolder> _temporary;  ///< first, so that it outlasts its users

public:
    explicit Services(const ServiceOptions& options);

    DataFolder dataFolder;
    SaveStore saveStore;
    Preferences preferences;

    bool networkReachable;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<PlayerServices> playerServices;
    std::unique_ptr<StoreReview> storeReview;
    std::unique_ptr<RewardedVideo> rewardedVideo;
};

/// Gives the current world its services, before their first use. Throws if the data folder cannot be had.
Services& StartServices(const ServiceOptions& options);
/// The current world's services. A world that has not started any gets them with the default options.
Services& GetServices();

}  // namespace platform
