#pragma once

#include <optional>
#include <set>
#include <string>
#include <type_traits>

#include "game/core/Singleton.h"
#include "platform/storage/SaveStore.h"

namespace KQ {

/// The game's access to what is stored: one value per identifier. Reading is cheap enough for every frame.
/// `T` is bool, int, float, std::string, SessionPlayer, GameConfDatas, BestRaceReplay, or a Table of bool, float,
/// MissionsWon or MissionNote.
class SaveAndLoad : public Singleton<SaveAndLoad> {
public:
    /// Switches encoding on for the rest of the run.
    void Init();

    bool Exists(const std::string& identifier);

    /// Nothing if there is no record, or one that does not parse as a `T`.
    template <class T>
    std::optional<T> TryLoad(const std::string& identifier);

    /// A number or boolean that is stored but does not parse reads as zero.
    template <class T>
    T Load(const std::string& identifier, T defaultValue) {
        if (std::optional<T> stored = TryLoad<T>(identifier)) return *std::move(stored);
        return std::is_arithmetic_v<T> && Exists(identifier) ? T{} : defaultValue;
    }
    std::string Load(const std::string& identifier, const char* defaultValue) {
        return Load<std::string>(identifier, defaultValue);
    }

    /// For ranks, levels and indices: a stored value outside `low`..`high` counts as absent.
    std::optional<int> LoadInRange(const std::string& identifier, int low, int high);
    /// Warns that a stored value makes no sense and is not used.
    void ReportIgnored(const std::string& identifier, const std::string& reason);

    /// Read back at once, and on disk unless the disk refuses it; then it is kept for this run and written again with
    /// the next save that the disk takes.
    template <class T>
    void Save(const std::string& identifier, const T& value);
    void Save(const std::string& identifier, const char* value) { Save(identifier, std::string(value)); }

    /// What is saved while the returned group lives reaches the disk whole or not at all, when the last such group
    /// ends: for the several records that one action of the player changes, which a kill between two of them would
    /// otherwise leave half saved (a price paid for nothing, a win whose next mission stays locked).
    [[nodiscard]] static platform::SaveStore::Group OneAction();

    /// The key of the text that tells the player why progress is not being saved, the first time that a reason
    /// comes up in this run; otherwise nothing.
    std::optional<std::string> TakeSaveTroubleNotice();

private:
    std::set<std::string> _toldTroubles;
    std::set<std::string> _reported;  ///< bad records are logged once, however often they are read
};

}  // namespace KQ
