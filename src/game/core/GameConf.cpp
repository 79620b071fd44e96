#include "game/core/GameConf.h"

#include <fmt/chrono.h>

#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
#include "engine/scene/Strings.h"
#include "game/core/SaveAndLoad.h"
#include "platform/Services.h"

namespace KQ {

using namespace engine;

namespace {

constexpr const char* DeviceCopy = "GameConfDatas";
constexpr float FallbackWithDeviceCopy = 10;  // seconds
constexpr float FallbackWithout = 60;

/// The fields that come from the service, with their keys there.
template <class Conf>
void VisitRemoteFields(Conf& conf, auto visit) {
    visit("checkVersion", conf._checkVersion);
    visit("monetizationModel", conf._monetizationModel);
    visit("additionalRewardVictory", conf._additionalRewardVictory);
    visit("additionalRewardVictory_a", conf._additionalRewardVictory_a);
    visit("additionalRewardVictory_b", conf._additionalRewardVictory_b);
    visit("additionalRewardVictory_c", conf._additionalRewardVictory_c);
    visit("lastCheckpointSpawnCrashLimit", conf._lastCheckpointSpawnCrashLimit);
    visit("unlockMissionWithObjectives", conf._unlockMissionWithObjectives);
    visit("missionPositionToAskRate", conf._missionPositionToAskRate);
    visit("startResource_bullet", conf._startResource_bullet);
    visit("startResource_coin", conf._startResource_coin);
    visit("startResource_gem", conf._startResource_gem);
    visit("startResource_jerrycan", conf._startResource_jerrycan);
}

/// Throws at the first value that cannot be read.
GameConfDatas ReadFrom(const platform::RemoteConfig& service) {
    GameConfDatas conf;
    VisitRemoteFields(conf, [&]<class Field>(const char* key, Field& field) {
        if constexpr (std::is_same_v<Field, std::string>) {
            field = service.GetText(key);
        } else if constexpr (std::is_same_v<Field, bool>) {
            field = service.GetBoolean(key);
        } else {
            field = static_cast<Field>(service.GetInteger(key));
        }
    });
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
    _gameConfDatas = *copy;
    _loadPlace = loadPlace;
    return true;
}

void GameConf::UseRemoteValues() {
    try {
        _gameConfDatas = ReadFrom(*platform::GetServices().remoteConfig);
    } catch (const std::exception& error) {
        return Log::Info("the default configuration stays in use: {}", error.what());
    }
    _loadPlace = "From remote";
    // A full disk must not keep the player waiting at the splash screen.
    Guard(this, "saving the configuration", [this] { SaveAndLoad::Instance().Save(DeviceCopy, _gameConfDatas); });
}

void GameConf::Setup_additionalRewardVictory() {
    if (_gameConfDatas._additionalRewardVictory.empty()) return;
    const std::vector<std::string> parts = Split(RewardColumn(_gameConfDatas), '|');
    const std::array amounts{&_gameConfDatas._additionalRewardVictory_coins,
                             &_gameConfDatas._additionalRewardVictory_gems};
    for (size_t i = 0; i < std::min(parts.size(), amounts.size()); ++i) {
        const std::optional<int> amount = ParseInteger(parts[i]);
        if (!amount) return;
        *amounts[i] = *amount;
    }
}

std::array<int, 2> GameConf::Get_additionalRewardVictory() const {
    return {_gameConfDatas._additionalRewardVictory_coins, _gameConfDatas._additionalRewardVictory_gems};
}

std::string GameConf::GetDataConfCheck() const {
    std::string report = fmt::format("--- Variables config {}<br>", _loadPlace);
    VisitRemoteFields(_gameConfDatas, [&](std::string_view key, const auto& field) {
        report += fmt::format("GameConf Remote {}{}={}<br>", key == "checkVersion" ? "" : "_", key, field);
    });
    return report;
}

void GameConf::ConfSimulationDebug() {
    _gameConfDatas = {._lastCheckpointSpawnCrashLimit = -1,
                      ._startResource_bullet = 100,
                      ._startResource_coin = 150,
                      ._startResource_gem = 25,
                      ._startResource_jerrycan = 5};
}

}  // namespace KQ
