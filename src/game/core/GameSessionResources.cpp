/*
 * Keeps the player's amounts, the pickups already taken and the events already shown. Adding and
 * spending both end in SetResource, which saves the whole table.
 */
#include <algorithm>

#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"

namespace KQ {
namespace {

constexpr const char* StoredResources = "resources";
constexpr const char* TakenPickups = "unicIdOwnedList";
constexpr const char* ShownEvents = "eventAlreadyPoped";

}  // namespace

void GameSession::LoadResources() {
    SaveAndLoad& store = SaveAndLoad::Instance();
    // The present amounts serve as the default, so a player without a record keeps them and
    // nothing is reported as missing.
    const Table<float> stored = store.Load(StoredResources, _resources);
    // Walks the known resources, not the stored ones: a stored name unknown here is ignored, and
    // one missing from the record keeps its present amount.
    for (auto resource = _resources.begin(); resource != _resources.end(); ++resource) {
        if (stored.contains(resource.key())) {
            resource.value() = stored.at(resource.key());
        } else {
            store.ReportIgnored(StoredResources, resource.key() + " is missing");
        }
    }
    _unicIdOwnedList = store.Load(TakenPickups, Table<bool>());
    _eventAlreadyPoped = store.Load(ShownEvents, Table<bool>());
}

float GameSession::GetPlayerResource(const std::string& resourceType) const {
    return Lookup(_resources, resourceType, "resource");
}

void GameSession::SetResource(const std::string& resourceType, float amount) {
    // at() finds existing resources only, so a misspelled name cannot create a new one.
    _resources.at(resourceType) = amount;
    SaveAndLoad::Instance().Save(StoredResources, _resources);
}

void GameSession::AddResource(const std::string& resourceType, float qt) {
    SetResource(resourceType, GetPlayerResource(resourceType) + qt);
}

void GameSession::SpendResource(const std::string& resourceType, float resourceAmount) {
    // Spending more than there is leaves zero: 5 minus 8 gives 0, not -3. Callers that need the
    // full price must check the amount first.
    SetResource(resourceType, std::max(0.f, GetPlayerResource(resourceType) - resourceAmount));
}

void GameSession::RecordPickupItem(const std::string& resourceType, float qt) {
    const bool countsTwice = resourceType == "coin" || resourceType == "gem" || resourceType == "key";
    // A pickup of 3 coins adds 6, while 3 of a resource not named above adds 3.
    AddResource(resourceType, countsTwice ? 2 * qt : qt);
}

void GameSession::RecordUnicIdObject(const std::string& id) {
    // Only a new id is written; picking up a known one again costs no save.
    if (_unicIdOwnedList.emplace(id, true).second) SaveAndLoad::Instance().Save(TakenPickups, _unicIdOwnedList);
}

void GameSession::AddEventToPoped(const std::string& eventId) {
    if (_eventAlreadyPoped.emplace(eventId, true).second) SaveAndLoad::Instance().Save(ShownEvents, _eventAlreadyPoped);
}

}  // namespace KQ
