#pragma once

namespace playtest {

class Session;

/// Opens every screen of a mission, from its brief to the leaderboards. Returns whether none has a fault.
bool TourMission(Session& session);
/// The same for the screens of a run that ends with an empty tank.
bool TourEmptyTank(Session& session);

}  // namespace playtest
