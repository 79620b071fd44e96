/*
 * Settles the tuning values for the run from the device copy, the remote service or the record's
 * defaults. Init starts a timer and a fetch, and whichever ends first leads to FinalyseSetup,
 * which marks the values ready and works out the victory reward. A fetch that ends after the timer
 * still runs ComputeDatas, so the values can change once more after they were ready.
 */
#include "game/core/GameConf.h"

#include <fmt/chrono.h>

#include <limits>

#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
#include "engine/scene/Strings.h"
#include "game/core/SaveAndLoad.h"
#include "platform/Services.h"

namespace KQ {

using namespace engine;

namespace {

// UseRemoteValues saves under this name, and Init and UseDeviceCopy look for it: with another
// name, installs would ignore the copy they hold.
constexpr const char* DeviceCopy = "GameConfDatas";
// With a copy there is little to wait for, as ComputeDatas prefers it even to freshly fetched
// values; without one, giving up means the defaults.
constexpr float FallbackWithDeviceCopy = 10;  // seconds
constexpr float FallbackWithout = 60;

/// What a number may be where it is used.
struct Range {
    double least = 0;
    double most = std::numeric_limits<int>::max();
};
// A resource is a float, which counts whole items exactly up to 2^24.
constexpr Range Amount{0, 1 << 24};
// A negative crash limit means none.
constexpr Range CrashLimit{std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};

/// The fields that come from the service, with their keys there; of several records at once, field by field.
template <class... Conf>
void VisitRemoteFields(auto visit, Conf&... conf) {
    // A field left out of this list is neither fetched, nor range-checked, nor reported. Given two
    // records, visit gets the same field of both side by side, which is how InRange finds each
    // default.
    visit("checkVersion", Range{}, conf._checkVersion...);
    visit("monetizationModel", Range{}, conf._monetizationModel...);
    visit("additionalRewardVictory", Range{}, conf._additionalRewardVictory...);
    visit("additionalRewardVictory_a", Range{}, conf._additionalRewardVictory_a...);
    visit("additionalRewardVictory_b", Range{}, conf._additionalRewardVictory_b...);
    visit("additionalRewardVictory_c", Range{}, conf._additionalRewardVictory_c...);
    visit("lastCheckpointSpawnCrashLimit", CrashLimit, conf._lastCheckpointSpawnCrashLimit...);
    visit("unlockMissionWithObjectives", Range{}, conf._unlockMissionWithObjectives...);
    visit("missionPositionToAskRate", Range{}, conf._missionPositionToAskRate...);
    visit("startResource_bullet", Amount, conf._startResource_bullet...);
    visit("startResource_coin", Amount, conf._startResource_coin...);
    visit("startResource_gem", Amount, conf._startResource_gem...);
    visit("startResource_jerrycan", Amount, conf._startResource_jerrycan...);
}

/// The number if its use can hold it, else the default. A NaN fails both comparisons.
template <class Field>
Field Checked(const char* key, double number, Range range, Field fallback) {
    // The test must come before the cast, since converting a double that an int cannot hold is
    // undefined behaviour. With Amount, 16777216 passes and 16777217 gives the fallback.
    if (number >= range.least && number <= range.most) return static_cast<Field>(number);
    Log::Warning("the configuration's \"{}\" of {} is out of range, so it is {}", key, number, fallback);
    return fallback;
}

/// Throws at the first value that cannot be read.
GameConfDatas ReadFrom(const platform::RemoteConfig& service) {
    // Starts out with the defaults, so each number field still holds its own when it is handed to
    // Checked as the fallback.
    GameConfDatas conf;
    VisitRemoteFields(
        [&]<class Field>(const char* key, Range range, Field& field) {
            if constexpr (std::is_same_v<Field, std::string>) {
                field = service.GetText(key);
            } else if constexpr (std::is_same_v<Field, bool>) {
                field = service.GetBoolean(key);
            } else {
                // Unchecked, a number was cut to its low 32 bits, or granted as a resource whatever its size.
                field = Checked(key, static_cast<double>(service.GetInteger(key)), range, field);
            }
        },
        conf);
    return conf;
}

/// A copy stored by an earlier version may hold what the service sent unchecked.
GameConfDatas InRange(GameConfDatas conf) {
    const GameConfDatas defaults;
    VisitRemoteFields(
        [&]<class Field>(const char* key, Range range, Field& field, const Field& fallback) {
            // A bool is arithmetic in C++ too, so it has to be excluded by name.
            if constexpr (std::is_arithmetic_v<Field> && !std::is_same_v<Field, bool>) {
                field = Checked(key, field, range, fallback);
            }
        },
        conf, defaults);
    return conf;
}

std::string RewardColumn(const GameConfDatas& conf) {
    if (conf._monetizationModel == "a") return conf._additionalRewardVictory_a;
    if (conf._monetizationModel == "b") return conf._additionalRewardVictory_b;
    return conf._monetizationModel == "c" ? conf._additionalRewardVictory_c : "";
}

}  // namespace

void GameConf::Init() {
    const bool hasCopy = SaveAndLoad::Instance().Exists(DeviceCopy);
    // Scheduled before the fetch, so that a fetch that completes at once finds the timer to
    // cancel.
    Invoke("ForceEntrance", &GameConf::ForceEntrance, hasCopy ? FallbackWithDeviceCopy : FallbackWithout);
    platform::GetServices().remoteConfig->Fetch(*this, [this](const auto& result) { FetchComplete(result); });
}

void GameConf::FetchComplete(const platform::FetchResult& result) {
    using enum platform::FetchResult::Status;
    const std::string time = fmt::format("{:%F %T}", fmt::localtime(result.time));
    Log::Info("{}", result.status == Success ? "Fetch completed successfully!" : "Fetch encountered an error.");
    switch (result.status) {
        case Success: Log::Info("Remote data loaded and ready (last fetch time {}).", time); break;
        case Throttled: Log::Info("Fetch throttled until {}", time); break;
        case Failure: Log::Info("Fetch failed for unknown reason"); break;
    }
    if (!result.reason.empty()) Log::Warning("there is no remote configuration: {}", result.reason);
    // Runs whatever the status, which only shapes the log: without it, a failed fetch would leave
    // the game waiting for the timer.
    ComputeDatas();
}

void GameConf::ComputeDatas() {
    CancelInvoke(&GameConf::ForceEntrance);
    if (!UseDeviceCopy("From device")) UseRemoteValues();
    FinalyseSetup();
}

void GameConf::ForceEntrance() {
    UseDeviceCopy("From device ForceEntrance");
    FinalyseSetup();
}

void GameConf::FinalyseSetup() {
    _confReady = true;
    Setup_additionalRewardVictory();
}

bool GameConf::UseDeviceCopy(const char* loadPlace) {
    const std::optional<GameConfDatas> copy = SaveAndLoad::Instance().TryLoad<GameConfDatas>(DeviceCopy);
    if (!copy) return false;
    _gameConfDatas = InRange(*copy);
    _loadPlace = loadPlace;
    return true;
}

void GameConf::UseRemoteValues() {
    try {
        // ReadFrom fills a record of its own, so if it throws halfway, the values in use are
        // untouched and no half-read copy is saved.
        _gameConfDatas = ReadFrom(*platform::GetServices().remoteConfig);
    } catch (const std::exception& error) {
        return Log::Info("the default configuration stays in use: {}", error.what());
    }
    // The save comes before FinalyseSetup works out the coins and gems, so those are derived from
    // the reward text again on each start.
    _loadPlace = "From remote";
    // A full disk must not keep the player waiting at the splash screen.
    Guard(this, "saving the configuration", [this] { SaveAndLoad::Instance().Save(DeviceCopy, _gameConfDatas); });
}

// With model "b" and "100|5" in its column, coins become 100 and gems 5. With "100|x" coins are
// set and gems keep their value; with "x|5" the loop stops before either. Further pieces are
// ignored, and an amount out of range becomes 0.
void GameConf::Setup_additionalRewardVictory() {
    // The column without a suffix acts as a switch: while it is empty, the model's own column is
    // not read.
    if (_gameConfDatas._additionalRewardVictory.empty()) return;
    const std::vector<std::string> parts = Split(RewardColumn(_gameConfDatas), '|');
    const std::array amounts{&_gameConfDatas._additionalRewardVictory_coins,
                             &_gameConfDatas._additionalRewardVictory_gems};
    for (size_t i = 0; i < std::min(parts.size(), amounts.size()); ++i) {
        const std::optional<int> amount = ParseInteger(parts[i]);
        if (!amount) return;
        *amounts[i] = Checked("additionalRewardVictory", *amount, Amount, 0);
    }
}

std::array<int, 2> GameConf::Get_additionalRewardVictory() const {
    return {_gameConfDatas._additionalRewardVictory_coins, _gameConfDatas._additionalRewardVictory_gems};
}

// Gives lines such as "GameConf Remote _startResource_gem=25". The coins and gems worked out from
// the reward text are not among the visited fields, so they do not show.
std::string GameConf::GetDataConfCheck() const {
    std::string report = fmt::format("--- Variables config {}<br>", _loadPlace);
    VisitRemoteFields(
        [&](std::string_view key, Range, const auto& field) {
            report += fmt::format("GameConf Remote {}{}={}<br>", key == "checkVersion" ? "" : "_", key, field);
        },
        _gameConfDatas);
    return report;
}

// Replaces the whole record, so fields not named here return to their defaults. It touches neither
// the ready flag nor the load place, so the report still names the earlier source.
void GameConf::ConfSimulationDebug() {
    _gameConfDatas = {._lastCheckpointSpawnCrashLimit = -1,
                      ._startResource_bullet = 100,
                      ._startResource_coin = 150,
                      ._startResource_gem = 25,
                      ._startResource_jerrycan = 5};
}

}  // namespace KQ
