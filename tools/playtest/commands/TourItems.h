#pragma once

namespace playtest {

class Session;

/// Opens the garage, the armory and the outfit screen with all their panels, as a player who has come far.
/// Needs a fresh session. Returns whether none has a fault.
bool TourItems(Session& session);

}  // namespace playtest
