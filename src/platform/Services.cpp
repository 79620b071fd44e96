/*
 * Keeps one set of services in a system of the world, made either by an explicit start or by the
 * first request. The members are built in their order of declaration, which puts storage ahead of
 * the services that are handed it.
 */
#include "platform/Services.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "platform/services/UrlRemoteConfig.h"

namespace platform {
namespace {

struct ServicesOfWorld : engine::System {
    std::optional<Services> services;
};

}  // namespace

Services::Services(const ServiceOptions& options)
    : dataFolder(options.dataFolder.empty() ? _temporary.emplace().Path() : options.dataFolder),
      saveStore(dataFolder, SavePassword()),
      preferences(saveStore, "preferences.json"),
      networkReachable(!options.offline),
      remoteConfig(new UrlRemoteConfig({.url = options.configUrl, .reachable = networkReachable})),
      analytics(new LocalAnalytics(dataFolder.File("analytics.jsonl"))),
      playerServices(new LocalPlayerServices(saveStore, "leaderboards.json")),
      storeReview(new LocalStoreReview),
      rewardedVideo(new LocalRewardedVideo) {}

Services& StartServices(const ServiceOptions& options) {
    std::optional<Services>& services = engine::GetSystem<ServicesOfWorld>().services;
    // A second emplace would destroy the services to which earlier callers hold references.
    if (services) engine::Fail("the services are already in use: start them before anything asks for them");
    return services.emplace(options);
}

Services& GetServices() {
    std::optional<Services>& services = engine::GetSystem<ServicesOfWorld>().services;
    // From here on StartServices fails, as the default services now fill the place.
    return services ? *services : services.emplace(ServiceOptions{});
}

}  // namespace platform
