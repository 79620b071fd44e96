/*
 * Brings up the player's state at start-up and keeps the counts of visits and plays. The getters
 * read the counts back from storage rather than from memory, so they also work before Init.
 */
#include "game/core/GameSession.h"

#include <limits>

#include "game/core/SaveAndLoad.h"

namespace KQ {
namespace {

constexpr const char* Counters = "SessionPlayer";

SessionPlayer StoredCounters() {
    const SessionPlayer counters = SaveAndLoad::Instance().Load(Counters, SessionPlayer{});
    // The largest int is refused because the next increment would overflow.
    const auto canCountOn = [](int count) { return count >= 0 && count < std::numeric_limits<int>::max(); };
    // One bad counter resets both to a fresh record.
    if (canCountOn(counters._visit) && canCountOn(counters._plays)) return counters;
    SaveAndLoad::Instance().ReportIgnored(Counters, "a counter is out of range");
    return {};
}

}  // namespace

void GameSession::Init() {
    if (_isInit) return InitFirstSuit();

    // Everything is read before anything is written: if the disk is full, the player still has all that was saved.
    _sessionPlayer = StoredCounters();
    LoadPreferences();
    LoadResources();
    LoadMissions();
    LoadRider();
    LoadItems();
    // Set before the writes, so if one of them throws, calling Init again does not count a second
    // visit.
    _isInit = true;

    ++_sessionPlayer._visit;
    SaveAndLoad::Instance().Save(Counters, _sessionPlayer);
    SaveFirstPreferences();
    GrantFirstItems();
}

void GameSession::AddNewPlay() {
    ++_sessionPlayer._plays;
    SaveAndLoad::Instance().Save(Counters, _sessionPlayer);
}

int GameSession::GetPlayerVisit() const {
    return StoredCounters()._visit;
}

int GameSession::GetPlayerPlay() const {
    return StoredCounters()._plays;
}

}  // namespace KQ
