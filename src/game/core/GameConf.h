#pragma once

#include <array>
#include <string>

#include "game/core/Singleton.h"
#include "game/core/StoredRecords.h"

namespace platform {
struct FetchResult;
}

namespace KQ {

/// The operators' tuning values: taken from the remote service once per install, and from the device ever after.
class GameConf : public Singleton<GameConf> {
public:
    /// Starts the fetch, and a fallback in case it never ends.
    void Init();
    /// Whether the values are settled for this run.
    bool CheckConfReady() const { return _confReady; }

    const GameConfDatas& GetGameConfDatas() const { return _gameConfDatas; }
    const std::string& GetMonetizationModel() const { return _gameConfDatas._monetizationModel; }
    /// Coins, then gems.
    std::array<int, 2> Get_additionalRewardVictory() const;
    int Get_lastCheckpointSpawnCrashLimit() const { return _gameConfDatas._lastCheckpointSpawnCrashLimit; }
    bool Get_unlockMissionWithObjectives() const { return _gameConfDatas._unlockMissionWithObjectives; }
    int Get_missionPositionToAskRate() const { return _gameConfDatas._missionPositionToAskRate; }
    float Get_startResource_bullet() const { return _gameConfDatas._startResource_bullet; }
    float Get_startResource_coin() const { return _gameConfDatas._startResource_coin; }
    float Get_startResource_gem() const { return _gameConfDatas._startResource_gem; }
    float Get_startResource_jerrycan() const { return _gameConfDatas._startResource_jerrycan; }

    /// Settles on the device copy, else on the service's values, which become the device copy, else on the defaults.
    void ComputeDatas();
    /// Settles without the service.
    void ForceEntrance();
    /// Settles on the values in use.
    void FinalyseSetup();

    /// A rich-text report of the values and where they came from.
    std::string GetDataConfCheck() const;
    /// Puts a fixed set of test values in use, among them no crash limit.
    void ConfSimulationDebug();

private:
    void FetchComplete(const platform::FetchResult& result);
    bool UseDeviceCopy(const char* loadPlace);
    void UseRemoteValues();
    void Setup_additionalRewardVictory();

    bool _confReady = false;
    GameConfDatas _gameConfDatas;
    std::string _loadPlace = "not setup";
};

}  // namespace KQ
