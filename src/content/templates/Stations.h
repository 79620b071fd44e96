#pragma once

#include "content/models/traps/StationModels.h"
#include "engine/scene/Object.h"

namespace KQ {
class MainObjectiveObject;
class MainObjectiveObjectExtremJump;
}  // namespace KQ

namespace content {

/// `object` is the middle of the bay, on the riding line; the station stands behind it. The caller sets the radar bar.
KQ::MainObjectiveObject& AddStation(engine::Object& object, StationLook look);
/// A ring in the air. Whatever passes over it, or a little under, counts too.
KQ::MainObjectiveObjectExtremJump& AddJumpRing(engine::Object& object);

/// The template "UI/TagOnRadar".
void RegisterRadarTag();

}  // namespace content
