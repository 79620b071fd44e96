#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "game/core/StoredRecords.h"

namespace engine {
class CanvasGroup;
class Image;
class Label;
}  // namespace engine

namespace KQ {

class AverageFpsDuringGame;
class SoundManager;
class TimerRace;
class UiManager;
class UiManagerOnCanvas;
class ZorvReplay_manager;
struct Mission;

/// The objective's row: each of its `amount` units is worth `rate` / `amount` in single precision, and the fraction of
/// the product is dropped, so that 15 units of 18 make 249 points of 300.
int MainObjectivePoints(float rate, int amount, int success);

/// Counts what happens in a run, turns a victory into score, stars, grade and rewards, and shows them.
class ScoreAndReward : public engine::Component {
public:
    using Part = engine::Ref<engine::Object>;
    using Text = engine::Ref<engine::Label>;
    using Picture = engine::Ref<engine::Image>;
    using Fader = engine::Ref<engine::CanvasGroup>;

    /// One row of the score.
    struct RawAnimation {
        std::string _id;
        int _score = 0;
    };

    static constexpr const char* RowTemplate = "UI/HolderScoreSubNumber";

    // Points
    float _fuelSavedRateValue = 100;  ///< for a full tank
    float _timeSavedRateValue = 100;  ///< a second under the target time
    float _targetDestroyedRateValue = 20;
    float _crashRateValue = -50;
    float _stuntRateValue = 5;
    float _collectedCoinsRateValue = 7;
    float _mainObjectiveRateValue = 300;  ///< for all of it

    // Grade points
    int _originalNoteMax = 180;
    int _penaltyCrash = -5;
    int _penaltyTime = -5;                 ///< for each step over the target time
    float _timePenaltyPercentTranche = 1;  ///< seconds in such a step
    int _penaltyObjective = -10;           ///< for each unit missing

    // The rest of the mission
    engine::Ref<UiManager> _uiManager;
    engine::Ref<UiManagerOnCanvas> _uiManagerOnCanvas;
    engine::Ref<TimerRace> _timerRace;
    engine::Ref<ZorvReplay_manager> _zorvReplay_Manager;
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<AverageFpsDuringGame> _averageFpsDuringGame;  ///< may be unset
    Text _crashCountTf;

    // The results screen
    Part _victoryScreen;
    Text _tfTitle, _tfTitleScore, _tfNumberScore, _tfTimeScore, _tfTimeBestScore, _noteABCDEFTf;
    Text _tfReward_coin, _tfReward_gem, _tfReward_key;
    Fader _discAnimHolderCG;  ///< the score's rows are made below it
    Picture _disc;
    Part _rotatingLight, _leftBand, _rightBand, _wings;
    std::array<Picture, 3> _stars;
    std::array<Picture, 3> _smallStars;  ///< crashes, time, objective; so are the next three
    Text _tfObjectiveStarTf1b, _tfObjectiveStarTf2b, _tfObjectiveStarTf3b;
    Part _tfObjectiveStarHolder;
    Part _bonusNotice;  ///< where the next mission's notice goes, for a mission that opens none
    Fader _tfObjectiveStarHolderCg;
    Part _rewardPopup, _rewardPopupButton, _rewardPopupCoche;
    Text _rewardTf, _rewardButtonTf;

    // Counting: ScoreAndReward.cpp

    /// Ignored after the finish line.
    void RecordCrash();
    void RecordStunt() { ++_run._stunt; }
    void RecordCollectedCoins(float qt);
    void RecordCollectedKeys(float qt) { _run._missionWonTemp.m_keyCollected += static_cast<int>(qt); }
    void RecordCollectedGems(float qt) { _run._collectedGems += qt; }
    void RecordFuelSaved() { ++_run._fuelSaved; }
    void RecordTimeSaved() { ++_run._timeSaved; }
    void RecordTargetDestroyed() { ++_run._targetDestroyed; }
    void RecordMainObjective();
    void UpdateMainObjective();
    void FinalLineCrossed() { _run._finalLineCrossed = true; }
    /// For a new run; a respawn keeps the counts.
    void ResetGame();

    int GetCrashes() const { return _run._crash; }
    int GetMainObjectiveSuccess() const { return _run._mainObjectiveSuccess; }

    // Results: ScoreAndRewardResults.cpp

    /// Works the results out, saves them and starts to show them.
    void SetRaceVictory();
    float GetFinalRaceTime() const { return _run._finalRaceTime; }  ///< seconds
    int GetStarWons() const { return _run._starWons; }
    // What each takes off the grade: zero or less.
    int GetPenatyCrash() const;
    int GetPenatyTime() const;
    int GetPenatyObjective() const;

    // The screen: ScoreAndRewardScreen.cpp

    /// Counts the big number and the disc on by `score`.
    void StartCountInDisc(float score);
    void PressRewardForVideo();
    void UpdateAdditionalRewardComplete();

private:
    /// All that a new run starts again from.
    struct Run {
        int _crash = 0;
        int _stunt = 0;
        int _targetDestroyed = 0;
        int _mainObjectiveSuccess = 0;
        float _collectedCoins = 0;  ///< single amounts, though the player gets them twice
        float _collectedGems = 0;
        bool _finalLineCrossed = false;
        MissionsWon _missionWonTemp;

        float _finalRaceTime = 0;  ///< seconds, as the next two
        float _bestRaceTime = 0;
        float _timeSaved = 0;
        float _fuelSaved = 0;  ///< a share of the tank
        bool _minimumTimeBeaten = false;
        std::vector<RawAnimation> _rows;  ///< in the order shown
        int _totalScore = 0;
        int _starWons = 0;
        MissionNote _currentMissionNote;

        int _countStar = 0;          ///< big stars shown so far
        float _scoreStartCount = 0;  ///< points counted into the disc so far
    };

    void Awake() override;
    void Start() override;
    std::string ObjectiveProgress() const;

    void ComputeRaceTime();
    void ComputeTotalScore();
    int ComputeTimeSaved();
    int ComputeFuelSaved();
    int ComputeMainObjective();
    void ComputeRewards();
    void GrantRewards(MissionsWon stored);
    void UnlockNextMissions();
    void ComputeNoteLetter();
    int GetNoteLetter(int noteNum) const;
    bool IsCrashStarWon() const;
    bool IsObjectiveReached() const;

    void SetupTitle();
    void PrintTimes();
    void LaunchAnimation();
    void AnimateDecor();
    void CreateRaw(float wait, const RawAnimation& row);
    void UpdateScoreCount(float v);
    void ShowStar();
    void SetupObjectivesStars();
    void ShowRateLetter();
    void OpenAdditionalReward();
    void ClearScreen();

    const Mission* _missionDatas = nullptr;  ///< in the catalogue, which outlives every scene
    Run _run;
};

}  // namespace KQ
