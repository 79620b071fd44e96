#pragma once

#include <string>
#include <vector>

#include "engine/render/Photograph.h"

/// The places in which missions play: their light and air, their land and scenery, and the look of the lane.
namespace content {

class Level;
class Track;
struct LaneStyle;

const std::vector<const char*>& SettingNames();
/// The kinds of surroundings that a setting has, for the lane to pass through one after another.
std::vector<const char*> AreaNames(const std::string& setting);
/// The lane that an area was drawn for. Any other works too.
LaneStyle UsualLane(const std::string& setting, const std::string& area);

/// Gives a level, whose track is laid and whose features stand, everything else that is seen of it.
void DressLevel(Level& level, engine::Object& root);
/// The same for a track by itself, on and below `root`.
void DressTrack(const std::string& setting, const Track& track, engine::Object& root);

struct SettingShot {
    engine::PixelSize size{640, 360};
    std::string area;  ///< empty is the setting's first
    /// If set, builds something to stand on the lane in the middle of the picture, such as a bike.
    engine::Builder subject;
    float distance = 1;  ///< of the camera from the subject, as a share of the usual: less for a person on foot
};

/// A view down a short lane in a setting, to illustrate a mission.
engine::TexturePtr SettingPicture(const std::string& setting, const SettingShot& shot = {});

}  // namespace content
