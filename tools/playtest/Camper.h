#pragma once

#include <optional>
#include <string>

#include "playtest/Session.h"

namespace playtest {

/// Finds its way round the basecamp as a player does, by the buttons alone. Each step throws if a button is missing.
class Camper {
public:
    explicit Camper(Session& session) : _session(session), _player(session.player) {}

    /// From the boot scene through the splash screen.
    void Arrive();
    /// Waits for the basecamp to load and to settle.
    void WaitForBasecamp();
    /// Closes the stories and invitations that come unasked.
    void OpenMap();
    /// Selects the mission on the map and presses play, which leads to the garage.
    void Choose(const std::string& mission);
    /// Buys a pack of the shop through the counter of a resource. False if the player cannot pay.
    bool BuyPack(const std::string& counter, const std::string& pack);
    /// In the garage, buys the next level of a part. False if there is none that the player can pay.
    bool UpgradeBike(const std::string& part);
    /// From the garage, whatever bike the agency recommends. Returns the wall-clock seconds from the press until the
    /// mission has run its first frame, or nothing if the basecamp is still there afterwards.
    std::optional<double> Launch();
    /// From a mission's results.
    void Return();

private:
    Session& _session;
    Player& _player;
};

}  // namespace playtest
