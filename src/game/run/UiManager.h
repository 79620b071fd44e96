#pragma once

#include <string>

#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Label;
class Slider;
}  // namespace engine

namespace KQ {

class AverageFpsDuringGame;
class BikeRiderSetup;
class GameControl;
class MainObjectiveObject;
class MissionBriefPanel;
class Motorcycle_Controller;
class PlayerWeapon;
class NavigationInterface;
class RaceCameraDirector;
class ScoreAndReward;
class SoundManager;
class TimerRace;
class UiManagerOnCanvas;
class ZorvReplay_manager;

/// The picture of a lesson's popup. `specialImage` is "none" for the lesson's own.
std::string TutorialIllustration(const std::string& tutorialId, const std::string& specialImage);

/// A mission's display, and the owner of its run: waiting, counting down, riding, crashed or won.
class UiManager : public engine::Component {
public:
    using Part = engine::Ref<engine::Object>;
    using Text = engine::Ref<engine::Label>;
    using Picture = engine::Ref<engine::Image>;

    /// The length of the progress bar, in canvas units.
    static constexpr float RadarLength = 600;
    /// Where the hit-point gauge stands once the bike has been hit.
    static constexpr float HpGaugeHeight = 50;

    // The rest of the mission
    engine::Ref<GameControl> _gameControl;
    engine::Ref<BikeRiderSetup> _bikeRiderSetup;
    engine::Ref<RaceCameraDirector> _raceCameraDirector;
    engine::Ref<TimerRace> _timerRace;
    engine::Ref<ZorvReplay_manager> _zorvReplay_Manager;
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<ScoreAndReward> _scoreAndReward;
    engine::Ref<UiManagerOnCanvas> _uiManagerOnCanvas;
    engine::Ref<MissionBriefPanel> _missionBriefPanel;
    engine::Ref<NavigationInterface> _navigationInterface;
    engine::Ref<AverageFpsDuringGame> _averageFpsDuringGame;  ///< may be unset
    Part _bikeStartStoppers;
    Part _startRacePosition, _finalRacePosition;
    Part _testCheckPoint;  ///< only in level-design scenes

    // The screens of a run
    Part _startRaceButton;
    Text _countdownTf;
    Part _cinematicBandHolder, _cinematicBandTop, _cinematicBandBottom;
    Part _crashScreen;
    Text _gameoverTf;
    Picture _crash1, _crash1b;  ///< the emblem and its shadow
    Picture _crash2, _crash3;   ///< streaks that fly off to the right and to the left
    Part _popupLimitationCrash;
    Text _popupLimitationCrashTf;
    Part _missionCompleteHolder;
    Picture _missionCompleteBg;
    Text _missionCompleteTf1, _missionCompleteTf1_shadow, _missionCompleteTf2, _missionCompleteTf2_shadow;
    Part _victoryScreen;

    // What stops the game
    Part _pauseButton;
    Part _settingPanel;
    Part _popupTutorial;
    Text _popupTutorialTf;
    Picture _illustrationTutorialHolder;
    Part _popupObjectiveDetail;
    Text _popupObjectiveDetailTf;
    Part _loadingScreen;
    Text _loadingScreenTf;

    // Controls and gauges
    Part _holderControlButtons;
    engine::Ref<engine::Button> _fireButton;
    Part _buttonAction;
    Picture _fuelBarre, _boostBarre, _hpBarre, _reloadWait, _redDamage;
    Part _hpBarreHolder;
    Text _velocityTf, _timerRaceTf, _bulletsChargeurTf, _bulletsStockTf;
    engine::Ref<engine::Slider> _racePositionSlider;
    Part _tagsHolder;  ///< the origin of GetXpositionOnRadar
    Part _tagObjective, _completedTag;
    Text _tagObjectiveState;

    int _countdownNumberMax = 4;  ///< one more than the first number shown

    // The run: UiManager.cpp

    /// Together with the mission's brief.
    void ShowStartRaceButton(bool show);
    void StartRace();
    /// The race time runs exactly while the controls are shown.
    void ShowRaceControl(bool show);
    void ShowBikeStartStoppers(bool show) { _bikeStartStoppers->SetActive(show); }
    void StartOutOfFuel();
    void StopOutOfFuel();
    void RaceVictory();
    /// The full restart, from any state: the run waits for the start button again.
    void ReplayRaceAfterVictory();
    void ReturnBaseCamp();
    bool IsVictory() const { return _isVictory; }
    /// From "go" to the finish or a crash.
    bool IsRiding() const { return _raceStarted && !_isBikeCrashed; }

    // Crashes: UiManagerCrash.cpp

    /// An empty message shows the usual one. Hiding the screen counts towards the crash limit, just as showing it does.
    void ShowCrashScreen(bool show, const std::string& message);
    bool IsBikeCrashed() const { return _isBikeCrashed; }
    /// Respawns at the last checkpoint; out of fuel, restarts the mission.
    void ReplayRace();
    /// The same at the test point.
    void ReplayRaceFromMapEditor();
    void OpenPopupLimitationCrash(bool show) { _popupLimitationCrash->SetActive(show); }
    void PressRebornWithVideo();
    void RespawnWithVideo();

    // Time, and the popups that stop it: UiManagerPause.cpp

    /// Holds the sound too.
    void PauseGame();
    void ResumeGame();
    /// `v` is the time scale. Slowing down shortens the physics step with it, so that motion stays smooth.
    void SlowDown(float v);
    void SlowUp(float v);
    void OpenCloseSettingPanel();
    /// `specialImage` is "none" for the illustration that goes with the text.
    void RecordTutorialid(const std::string& tutorialRaceId, const std::string& specialImage);
    void ShowTutorialPopup(bool show);
    /// Opens the popup on "objective" or "crash", or closes it.
    void OpenObjectiveDetail(const std::string& detailType);
    void OpenCrashDetail();

    // Controls: UiManagerControls.cpp

    void SetupBike(Motorcycle_Controller& m);
    // The hold buttons: true on press, false on release.
    void Accelereting(bool isAccel);
    void Braking(bool isBrake);
    void Left(bool isLeft);
    void Right(bool isRight);
    void Boost(bool boost);
    void ShowFireButtton(bool show);
    void SetupFireButton(PlayerWeapon& playerWeapon);
    void HoldFire(bool isHeld);
    void HideFireButttonDelayed() { ShowFireButtton(false); }
    void ShowButtonAction(bool show, engine::Ref<MainObjectiveObject> mainObjectiveObjectFocused);
    void OnDownActionButton();
    void OnUpActionButton();

    // Gauges, each from 0 for empty to 1 for full: UiManagerGauges.cpp

    void UpdateVelocity(const std::string& v);
    void UpdateTimerRace(const std::string& v);
    void UpdateBoostBarre(float v);
    void UpdateFuelBarre(float v);
    void UpdateFuelBarreFx();
    float GetFuelLeftPercent() const;
    /// Also flashes the screen.
    void UpdatePlayerBikeHp(float v);
    void UpdatePlayerBikeHpFull();
    void TakeDamage();
    void StartReloadWeapon(float reloadTime);
    void UpdateBulletsChargeur(int b);
    /// Also ends the reload ring.
    void UpdateBulletsStock(int b);
    void UpdateRacePosition(engine::Vec2 v);
    /// Where a place of the track lies on the progress bar, 0..RadarLength.
    float GetXpositionOnRadar(engine::Vec2 position) const;
    void UpdateObjectiveTag(const std::string& s, bool completed);
    void TopMessaging(const std::string& t);

    // Banners: UiManagerBanners.cpp

    void ShowCinematicBands(bool show);
    void RemoveCinematicBand() { _cinematicBandHolder->SetActive(false); }
    void ShowMissionComplete(bool show);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ResetGame();
    void Countdown();
    void CountdownGo();
    void StopCountdown();
    void RaceVictory2();
    void SetRaceVictory();
    void ResetForNewRun();
    void CancelRunSteps();
    void StartAgainAfterFailedLeave();

    void Respawn(const std::function<void()>& spawn);
    void ToggleFrozenPopup(engine::Object& popup);
    void FillTutorialPopup();

    void ReloadWaitUpdate(float v);
    void RemoveRedScreen();
    float Progress(engine::Vec2 position) const;

    void ShowCountdownStep(const std::string& text);
    void AnimateCrashScreen();

    engine::Ref<Motorcycle_Controller> _motorcycle_Controller;
    engine::Ref<PlayerWeapon> _playerWeapon;
    engine::Ref<MainObjectiveObject> _mainObjectiveObjectFocused;
    float _distTotal = 1;  ///< metres, in a straight line

    bool _raceStarted = false;  ///< the ghost plays and records
    bool _isVictory = false;
    bool _isBikeCrashed = false;
    bool _outOfFuel = false;
    int _countdownNumber = 0;
    int _crashNumber = 0;  ///< calls of ShowCrashScreen

    std::string _tutorialId;
    std::string _specialImage;
};

}  // namespace KQ
