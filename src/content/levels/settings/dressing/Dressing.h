#pragma once

#include "content/levels/Level.h"
#include "content/levels/settings/dressing/Land.h"

/// The steps that turn a track and the description of a setting into scenery.
namespace content {

/// What all the steps work from.
struct Site {
    Site(Setting description, const Track& track, engine::Scenery& scenery, engine::Object& root)
        : setting(std::move(description)), route(setting, track), land(route), scenery(scenery), root(root) {}
    Site(const Site&) = delete;

    /// Metres from the camera at which the skylines stand, and beyond which nothing is drawn.
    float Horizon() const;

    const Setting setting;
    const Route route;
    const Land land;
    engine::Scenery& scenery;
    engine::Object& root;
};

/// Light, air, weather and skylines.
void AddSky(const Site& site);
/// With its water.
void AddLand(const Site& site);
void AddLaneSurfaces(const Site& site);
void AddLaneSupports(const Site& site);
void AddRooms(const Site& site);
void AddProps(const Site& site, const std::vector<Level::Clearing>& clearings,
              const std::vector<Level::Landmark>& landmarks);

}  // namespace content
