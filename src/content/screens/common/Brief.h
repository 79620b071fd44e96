#pragma once

#include "content/screens/kit/Pieces.h"

namespace KQ {
class MissionBriefPanel;
}

namespace content {

/// A frame for a picture that the game chooses later; it shows `icon` for as long as there is none. Returns the
/// picture.
engine::Image& Illustration(engine::Object& parent, const GroupOptions& place, const std::string& icon);

/// The dossier of a mission or a chapter, at least 480 by 480. It starts inactive and is the panel's
/// `_popupMissionBrief`; to show it over a backdrop, build it inside one and point that field there.
KQ::MissionBriefPanel& AddBrief(engine::Object& parent, const GroupOptions& place);

}  // namespace content
