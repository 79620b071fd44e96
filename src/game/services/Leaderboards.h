#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace KQ {

/// A scene's access to the missions' leaderboards.
class Leaderboards : public engine::Component {
public:
    bool _autoRecordToSingletonRace = false;  ///< the results report their score here

    /// Reports nothing for a mission that has no leaderboard.
    void RecordLeaderboard(const std::string& missionId, int score);
    void ShowLeaderboard();
    void LoginToGameServices();
    bool IsConnected() const { return _connectToGameServices; }

private:
    void Start() override;
    void ProcessAuthentification(bool success) { _connectToGameServices = success; }

    bool _connectToGameServices = false;
};

}  // namespace KQ
