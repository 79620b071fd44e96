/*
 * Takes the player from a crash back into the race. ShowCrashScreen raises the screen and, past
 * the configured number of crashes, the popup that offers a video. A replay or a watched video
 * then goes through Respawn, which resets the race and closes the screen.
 */
#include "engine/ui/Label.h"
#include "game/bike/BikeRiderSetup.h"
#include "game/camera/RaceCameraDirector.h"
#include "game/core/GameConf.h"
#include "game/run/GameControl.h"
#include "game/run/SoundManager.h"
#include "game/run/TimerRace.h"
#include "game/run/UiManager.h"
#include "game/run/UiManagerOnCanvas.h"
#include "game/services/AdsWithProvider.h"
#include "game/text/Lang.h"

namespace KQ {

// Does nothing after a victory, so a late crash or an empty tank can't spoil it.
void UiManager::ShowCrashScreen(bool show, const std::string& message) {
    if (_isVictory) return;
    _gameoverTf->_text = message.empty() ? Tr("crashed") : message;
    _isBikeCrashed = true;
    ShowCinematicBands(show);
    ShowRaceControl(!show);
    _crashScreen->SetActive(show);
    AnimateCrashScreen();
    if (show) _soundManager->PlayFailMusic(1);

    const int limit = GameConf::Instance().Get_lastCheckpointSpawnCrashLimit();
    // A negative limit turns the limitation off and leaves the count alone.
    if (limit < 0) return;
    // With an empty tank the only way on is the free restart, so there is nothing for a video to buy.
    if (_crashNumber > limit) OpenPopupLimitationCrash(!_outOfFuel);
    ++_crashNumber;
}

void UiManager::ReplayRace() {
    Respawn([this] { _bikeRiderSetup->SpawnPlayerFromLastCheckpoint(); });
}

void UiManager::ReplayRaceFromMapEditor() {
    Respawn([this] { _bikeRiderSetup->SpawnPlayerFromTestCheckpoint(*_testCheckPoint); });
}

void UiManager::Respawn(const std::function<void()>& spawn) {
    if (_outOfFuel) return ReplayRaceAfterVictory();
    _timerRace->ResetToCheckpointTime();
    ShowButtonAction(false, nullptr);  // a bike that is replaced never leaves its station
    _gameControl->ResetGame(false);
    _raceCameraDirector->ResetGame();
    ShowCrashScreen(false, "");
    spawn();
    // Must follow ShowCrashScreen, which sets this flag even when it hides the screen.
    _isBikeCrashed = false;
    _raceStarted = false;
    // Otherwise the countdown would go on and fail the new attempt.
    _uiManagerOnCanvas->StopOutOfFuel();
}

void UiManager::PressRebornWithVideo() {
    AdsWithProvider::Instance().OpenVideoByUser_respawnByAd("respawn", 1);
}

void UiManager::RespawnWithVideo() {
    OpenPopupLimitationCrash(false);
    // Zeroed before the replay, since ShowCrashScreen tests the count there too and would open the
    // popup again.
    _crashNumber = 0;
    ReplayRace();
}

}  // namespace KQ
