/*
 * Converts values to JSON text and back, and passes them to the platform's store under one
 * identifier each. A record that cannot be read or makes no sense is logged and treated as absent,
 * so that a damaged save does not stop the game. The class itself remembers only which problems it
 * has already told, in the log or to the player.
 */
#include "game/core/SaveAndLoad.h"

#include "engine/scene/Log.h"
#include "game/core/StoredJson.h"
#include "platform/Services.h"

namespace KQ {

using namespace engine;

namespace {

platform::SaveStore& Store() {
    return platform::GetServices().saveStore;
}

}  // namespace

void SaveAndLoad::Init() {
    Store().SetEncoding(true);
}

bool SaveAndLoad::Exists(const std::string& identifier) {
    // True even for a record that does not parse. Load relies on this to tell a damaged number,
    // read as zero, from a missing one, which gets the default.
    return Store().Read(identifier).has_value();
}

template <class T>
std::optional<T> SaveAndLoad::TryLoad(const std::string& identifier) {
    const std::optional<std::string>& text = Store().Read(identifier);
    if (!text) return std::nullopt;
    // Parsing and conversion both report failure by exception; catching it here turns either into
    // an empty result for the caller.
    try {
        return stored::FromJson<T>(stored::Parse(*text));
    } catch (const std::exception& error) {
        // insert() tells whether the identifier is new, so a record read every frame is logged
        // once.
        if (_reported.insert(identifier).second) {
            Log::Error("the record \"{}\" does not parse: {}", identifier, error.what());
        }
        return std::nullopt;
    }
}

std::optional<int> SaveAndLoad::LoadInRange(const std::string& identifier, int low, int high) {
    const std::optional<int> value = TryLoad<int>(identifier);
    // An absent value passes straight through without a warning, and both limits are themselves
    // allowed: for 0..2, a stored 2 is kept and a 3 is reported.
    if (!value || (low <= *value && *value <= high)) return value;
    ReportIgnored(identifier, fmt::format("{} is outside {}..{}", *value, low, high));
    return std::nullopt;
}

void SaveAndLoad::ReportIgnored(const std::string& identifier, const std::string& reason) {
    const std::string line = fmt::format("in the record \"{}\", {}: it counts as absent", identifier, reason);
    // The whole sentence is the key here, not just the identifier, so two different faults in one
    // record are each logged once.
    if (_reported.insert(line).second) Log::Warning("{}", line);
}

platform::SaveStore::Group SaveAndLoad::OneAction() {
    return platform::SaveStore::Group(Store());
}

std::optional<std::string> SaveAndLoad::TakeSaveTroubleNotice() {
    const char* key = nullptr;
    switch (Store().Trouble()) {
        case platform::SaveTrouble::None: return std::nullopt;
        case platform::SaveTrouble::DiskFull: key = "saveTroubleDiskFull"; break;
        case platform::SaveTrouble::FolderUnwritable: key = "saveTroubleUnwritable"; break;
        case platform::SaveTrouble::FolderUnusable: key = "saveTroubleUnusable"; break;
        case platform::SaveTrouble::WrongPassword: key = "saveTroubleWrongPassword"; break;
        case platform::SaveTrouble::Other: key = "saveTroubleOther"; break;
    }
    // Each reason is told once per run. If the disk is full, then fine, then full again, the
    // second time gives nothing, while a different reason is still told.
    if (!_toldTroubles.insert(key).second) return std::nullopt;
    return key;
}

template <class T>
void SaveAndLoad::Save(const std::string& identifier, const T& value) {
    Store().Write(identifier, stored::ToJson(value).dump());
}

// The templates are defined in this source file, so other files can link only to the types
// instantiated below. A new stored type needs a line here.
#define STORED_TYPE(T)                                                  \
    template std::optional<T> SaveAndLoad::TryLoad(const std::string&); \
    template void SaveAndLoad::Save(const std::string&, const T&)

STORED_TYPE(bool);
STORED_TYPE(int);
STORED_TYPE(float);
STORED_TYPE(std::string);
STORED_TYPE(SessionPlayer);
STORED_TYPE(GameConfDatas);
STORED_TYPE(BestRaceReplay);
STORED_TYPE(Table<bool>);
STORED_TYPE(Table<float>);
STORED_TYPE(Table<MissionsWon>);
STORED_TYPE(Table<MissionNote>);

}  // namespace KQ
