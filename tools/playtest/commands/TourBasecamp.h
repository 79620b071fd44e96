#pragma once

#include "playtest/Session.h"

/// Each needs a fresh session, and returns whether every screen was clean.
namespace playtest {

/// What a new player is shown: the tutorial, the map and the shop.
bool TourFirstVisit(Session& session);
/// The map and the popups of a player who has come to the end.
bool TourVeteran(Session& session);

}  // namespace playtest
