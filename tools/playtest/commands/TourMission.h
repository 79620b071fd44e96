#pragma once

namespace playtest {

class Session;

/// Opens every screen of a mission, from its brief to the leaderboards. Returns whether none has a fault.
bool TourMission(Session& session);

}  // namespace playtest
