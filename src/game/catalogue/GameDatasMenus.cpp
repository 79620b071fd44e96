/*
 * Steps the selection of bikes, weapons or suits by way and returns the id reached, or a marker
 * when the step leaves the collection or lands on a hidden rank.
 */
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"

namespace KQ {
namespace {

std::string Browse(ItemCollection& items, const std::set<int>& hiddenRanks, int way, int& selected) {
    selected = items.SelectedRank() + way;
    if (selected < 0 || selected >= items.Count()) return GameDatas::Outbound;
    // Selecting before the hidden check lets the next step go past a hidden rank: from 2, with 3
    // hidden, two steps of 1 reach 4.
    items.SelectRank(selected);
    return hiddenRanks.contains(selected) ? GameDatas::Invisible : items.IdByRank(selected);
}

}  // namespace

std::string GameDatas::GetNextBike(int way, int& selected) {
    return Browse(GameSession::Instance().Bikes(), _unvisibleBikes, way, selected);
}

std::string GameDatas::GetNextWeapon(int way, int& selected) {
    return Browse(GameSession::Instance().Weapons(), _unvisibleWeapons, way, selected);
}

std::string GameDatas::GetNextSuit(int way, int& selected) {
    return Browse(GameSession::Instance().Suits(), {}, way, selected);
}

}  // namespace KQ
