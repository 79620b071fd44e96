/*
 * Takes a mission's run from the start button through the countdown to the victory screens, and
 * back to the start or out to the basecamp. StartRace sets off a repeating Countdown, which hands
 * over the controls at zero; RaceVictory sets off a chain of delayed steps that ends in
 * SetRaceVictory. The flags _raceStarted and _isVictory tell the steps what has already happened.
 * Whatever begins a new run first calls CancelRunSteps, then resets the state.
 */
#include "game/run/UiManager.h"

#include "engine/scene/Pools.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/bike/BikeRiderSetup.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/core/GameSession.h"
#include "game/core/NavigationInterface.h"
#include "game/ghost/ZorvReplay_manager.h"
#include "game/results/ScoreAndReward.h"
#include "game/run/AverageFpsDuringGame.h"
#include "game/run/Checkpoints.h"
#include "game/run/GameControl.h"
#include "game/run/MissionBriefPanel.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"
#include "game/run/TimerRace.h"
#include "game/run/UiManagerOnCanvas.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

void UiManager::Awake() {
    Race()._uiManager = this;
}

void UiManager::Start() {
    _distTotal = glm::distance(_startRacePosition->Position(), _finalRacePosition->Position());
    ResetGame();
    _popupLimitationCrashTf->_text = Tr("spawnLimitCrash");
    _missionCompleteTf1->_text = _missionCompleteTf1_shadow->_text = Tr("MISSION");
    _missionCompleteTf2->_text = _missionCompleteTf2_shadow->_text = Tr("COMPLETE");
}

/// Neither a pause nor slow motion outlasts the mission.
void UiManager::OnDestroy() {
    ResumeGame();
    // ReturnBaseCamp leaves the time scale at 0, and this sets it back to 1.
    SlowUp(1);
}

void UiManager::ResetGame() {
    ShowStartRaceButton(true);
    ShowRaceControl(false);
    StopCountdown();
    _raceStarted = false;
    _completedTag->SetActive(false);
    ShowFireButtton(false);
}

void UiManager::ShowStartRaceButton(bool show) {
    _startRaceButton->SetActive(show);
    // Hiding the button leaves the bands alone; StartRace removes them itself.
    if (show) {
        _soundManager->PlayMusicStart();
        ShowCinematicBands(true);
    }
    _missionBriefPanel->OpenPopupMissionBrief(show, GameSession::Instance().GetActualMissionId(), *_soundManager);
}

void UiManager::ShowRaceControl(bool show) {
    _holderControlButtons->SetActive(show);
    _timerRace->StartTimer(show);
}

void UiManager::StartRace() {
    if (_averageFpsDuringGame) _averageFpsDuringGame->StartCount();
    // Must come before InvokeRepeating, since it cancels Countdown too. It also keeps a second
    // start from running two countdowns at once.
    CancelRunSteps();
    _countdownNumber = _countdownNumberMax;
    InvokeRepeating("Countdown", &UiManager::Countdown, 0, 1);
    ShowStartRaceButton(false);
    _soundManager->PlayGameMusic(1);
    // After a victory the finish screens and the old time are still up, so they are cleared before
    // riding again.
    if (_isVictory) ResetForNewRun();
    _countdownTf->Owner().SetActive(true);
    _racePositionSlider->Owner().SetActive(true);
    ShowCinematicBands(false);
    _soundManager->Click();
}

void UiManager::Countdown() {
    // The decrement comes first: from 4, the calls show 3, 2 and 1 a second apart, and the fourth
    // reaches 0 and starts the ride.
    if (--_countdownNumber > 0) {
        ShowCountdownStep(std::to_string(_countdownNumber));
        _soundManager->PlayCountDownShort();
        return;
    }
    CancelInvoke(&UiManager::Countdown);
    ShowRaceControl(true);
    ShowBikeStartStoppers(false);
    // A countdown during a run already under way leaves the ghost's replay and recording going,
    // rather than starting them afresh.
    if (!_raceStarted) {
        _zorvReplay_Manager->StartReplay();
        _raceStarted = true;
        _zorvReplay_Manager->StartRecording();
    }
    CountdownGo();
}

void UiManager::CountdownGo() {
    ShowCountdownStep("go");
    _soundManager->PlayCountDownLong();
    Invoke("StopCountdown", &UiManager::StopCountdown, 1);
}

void UiManager::StopCountdown() {
    _countdownTf->Owner().SetActive(false);
}

void UiManager::StartOutOfFuel() {
    _uiManagerOnCanvas->StartOutOfFuel();
    _outOfFuel = true;
}

void UiManager::StopOutOfFuel() {
    _uiManagerOnCanvas->StopOutOfFuel();
    _outOfFuel = false;
}

void UiManager::RaceVictory() {
    _isVictory = true;
    _scoreAndReward->FinalLineCrossed();
    ShowCinematicBands(true);
    ShowRaceControl(false);
    ShowMissionComplete(true);
    _racePositionSlider->Owner().SetActive(false);
    _timerRaceTf->Owner().SetActive(false);
    _pauseButton->SetActive(false);
    _soundManager->PlayVictoryMusic(1);
    // Recording stops 1 second after the line and the score screen step follows 2 seconds later,
    // so 3 seconds after the finish in all.
    Invoke("RaceVictory2", &UiManager::RaceVictory2, 1);
    _uiManagerOnCanvas->StopOutOfFuel();
}

void UiManager::RaceVictory2() {
    Invoke("SetRaceVictory", &UiManager::SetRaceVictory, 2);
    _zorvReplay_Manager->StopRecording();
    // Lets the next countdown start the ghost again. Until this point IsRiding still holds after
    // the finish, unless the bike has crashed.
    _raceStarted = false;
}

void UiManager::SetRaceVictory() {
    _scoreAndReward->SetRaceVictory();
    ShowMissionComplete(false);
}

void UiManager::ReplayRaceAfterVictory() {
    CancelRunSteps();
    Race().ResetMainObjectivesDone();
    ResetForNewRun();
    StopOutOfFuel();
    ResetGame();
    // The stoppers stay up until Countdown reaches zero and takes them away.
    ShowBikeStartStoppers(true);

    _crashScreen->SetActive(false);
    OpenPopupLimitationCrash(false);
    _isBikeCrashed = false;
    _crashNumber = 0;
}

void UiManager::ResetForNewRun() {
    _bikeRiderSetup->ResetGame();
    _scoreAndReward->ResetGame();
    // The release must go out before the next call drops the focused objective, which would
    // otherwise never hear of it.
    OnUpActionButton();
    ShowButtonAction(false, nullptr);
    _gameControl->ResetGame(true);
    _raceCameraDirector->ResetGame();
    _victoryScreen->SetActive(false);
    ShowMissionComplete(false);
    _pauseButton->SetActive(true);
    _isVictory = false;
    _timerRaceTf->Owner().SetActive(true);
    // Written here because TimerRace refreshes the text only while its timer is active.
    UpdateTimerRace("00");
    _timerRace->ResetTimer();
}

/// A countdown or a victory under way must not reach into the next run.
void UiManager::CancelRunSteps() {
    // CancelInvoke finds a step by its member pointer, so a new delayed step of the run has to be
    // added to this list.
    for (const auto step :
         {&UiManager::Countdown, &UiManager::StopCountdown, &UiManager::RaceVictory2, &UiManager::SetRaceVictory})
        CancelInvoke(step);
}

void UiManager::ReturnBaseCamp() {
    Pools::DestroyAll();
    CheckpointManager::Instance().Owner().Destroy();
    _loadingScreen->SetActive(true);
    _loadingScreenTf->_text = Tr("pleaseWait");
    engine::ReleaseUnusedResources();
    // A basecamp that cannot be built leaves the mission in place, which must not stay frozen behind the overlay.
    _navigationInterface->OpenBase([self = Ref(this)] {
        if (self) self->StartAgainAfterFailedLeave();
    });
    // Until the scene goes, the bike must not reach a post, which would bring the checkpoint manager back.
    SlowUp(0);
    _soundManager->Click();
    _soundManager->SwapPage();
}

void UiManager::StartAgainAfterFailedLeave() {
    // Its pools and checkpoints are gone, so only a new start makes it playable again.
    Log::Warning("the basecamp could not be loaded, so the mission starts again");
    _navigationInterface->LoadScene(Scenes().CurrentScene());
}

}  // namespace KQ
