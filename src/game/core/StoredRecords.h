#pragma once

#include <string>

/// What is saved as JSON objects. The field names are the keys in the player's files: never rename one.
namespace KQ {

struct SessionPlayer {
    int _visit = 0;  ///< start-ups, including this one
    int _plays = 0;  ///< mission starts
};

struct MissionsWon {
    std::string m_ref;
    float m_bestScore = 0;  ///< the best race time, in seconds
    int m_keyCollected = 0;
    int m_gemCollected = 0;
    int m_starWon = 0;  ///< 0..3
};

/// The best grade of a mission.
struct MissionNote {
    int m_noteNum = 0;
    std::string m_noteLetter;
    int m_rankNote = 0;  ///< 0 for A+ to 17 for F-
};

struct BestRaceReplay {
    std::string _raceId;
    float _bestTime = 0;  ///< seconds; 0 while there is no best run
    int _replayDatas = 0;
};

/// The operators' tuning values, with the defaults that hold without them.
struct GameConfDatas {
    std::string _checkVersion = "0.0.0";
    std::string _monetizationModel = "a";    ///< the price and reward column
    std::string _additionalRewardVictory;    ///< empty switches the extra reward off
    std::string _additionalRewardVictory_a;  ///< "coins|gems"
    std::string _additionalRewardVictory_b;
    std::string _additionalRewardVictory_c;
    int _additionalRewardVictory_coins = 0;  ///< parsed from the column in force
    int _additionalRewardVictory_gems = 0;
    int _lastCheckpointSpawnCrashLimit = 0;  ///< negative for no limit
    bool _unlockMissionWithObjectives = false;
    int _missionPositionToAskRate = 3;
    float _startResource_bullet = 101;
    float _startResource_coin = 151;
    float _startResource_gem = 26;
    float _startResource_jerrycan = 6;
};

}  // namespace KQ
