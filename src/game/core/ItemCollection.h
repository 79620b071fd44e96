#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/Table.h"

namespace KQ {

/// What the player owns and has selected of one kind of item. Every change is saved at once.
/// A rank is a place in the catalogue's menu order; it is the rank of the selection that outlasts a run.
class ItemCollection {
public:
    /// `kind` is the part of the stored identifiers that differs: "Bike" for "ownedBikes" and "selectedBike".
    explicit ItemCollection(std::string kind, std::string selectedId = {});

    void Own(const std::string& id);
    bool IsOwned(const std::string& id) const { return _owned.contains(id); }
    bool IsOwnedByRank(int rank) const { return IsOwned(IdByRank(rank)); }
    /// False if nothing is stored, and nothing changes then.
    bool RestoreOwned();

    void SetOrder(std::vector<std::string> ids) { _idsByRank = std::move(ids); }
    int Count() const { return static_cast<int>(_idsByRank.size()); }
    /// Throws outside the menu.
    const std::string& IdByRank(int rank) const;

    void SelectId(const std::string& id);
    const std::string& SelectedId() const { return _selectedId; }
    void SelectRank(int rank);
    int SelectedRank() const { return _selectedRank; }

    std::optional<int> StoredRank() const;
    /// Selects the stored rank, or the first, and returns the id there.
    const std::string& RestoreRank();
    /// Takes up the id at the stored rank, or the first if that is not owned. Saves nothing.
    void RestoreSelectedId();

private:
    std::string OwnedIdentifier() const { return "owned" + _kind + "s"; }
    std::string RankIdentifier() const { return "selected" + _kind + "ByRankOrder"; }

    std::string _kind;
    Table<bool> _owned;
    std::vector<std::string> _idsByRank;
    std::string _selectedId;
    int _selectedRank = 0;
};

}  // namespace KQ
