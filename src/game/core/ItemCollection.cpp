/*
 * Tracks which items of one kind are owned and which is selected, by id and by rank in the menu.
 * The order of ids must be set before any call that takes or restores a rank, since ranks are
 * checked against it.
 */
#include "game/core/ItemCollection.h"

#include "game/core/SaveAndLoad.h"

namespace KQ {

ItemCollection::ItemCollection(std::string kind, std::string selectedId)
    : _kind(std::move(kind)), _selectedId(std::move(selectedId)) {}

void ItemCollection::Own(const std::string& id) {
    // Owning the same item twice saves only once.
    if (_owned.emplace(id, true).second) SaveAndLoad::Instance().Save(OwnedIdentifier(), _owned);
}

bool ItemCollection::RestoreOwned() {
    const std::optional<Table<bool>> stored = SaveAndLoad::Instance().TryLoad<Table<bool>>(OwnedIdentifier());
    if (stored) _owned = *stored;
    return stored.has_value();
}

const std::string& ItemCollection::IdByRank(int rank) const {
    if (rank < 0 || rank >= Count()) engine::Fail("there is no {} of rank {} among {}", _kind, rank, Count());
    return _idsByRank[rank];
}

void ItemCollection::SelectId(const std::string& id) {
    _selectedId = id;
    SaveAndLoad::Instance().Save("selected" + _kind, id);
}

void ItemCollection::SelectRank(int rank) {
    _selectedRank = rank;
    SaveAndLoad::Instance().Save(RankIdentifier(), rank);
}

std::optional<int> ItemCollection::StoredRank() const {
    // With an empty order the upper limit is -1, so no stored rank is accepted.
    return SaveAndLoad::Instance().LoadInRange(RankIdentifier(), 0, Count() - 1);
}

const std::string& ItemCollection::RestoreRank() {
    // Saves the rank again, so a fallback to 0 also replaces a bad record.
    SelectRank(StoredRank().value_or(0));
    return IdByRank(_selectedRank);
}

void ItemCollection::RestoreSelectedId() {
    const int rank = StoredRank().value_or(0);
    // Throws if the order is empty, as even rank 0 then has no id.
    _selectedId = IdByRank(IsOwnedByRank(rank) ? rank : 0);
}

}  // namespace KQ
