#pragma once

#include "engine/audio/AudioSource.h"

namespace KQ {

/// The interface and event cues and the music of one scene, and the player's sound and music switches.
class SoundManager : public engine::Component {
public:
    using Source = engine::Ref<engine::AudioSource>;

    bool _onBaseCamp = false;

    Source _click, _swapPage, _asPressButton, _error, _whoosh01;
    Source _unlockBike, _unlockWeapon, _unlockSuit, _upgradeBike, _upgradeWeapon, _paint, _startMissionEngine;
    Source _swapBike, _swapWeapon, _swapSuit, _swapHelmet;
    Source _countDownShort, _countDownLong, _pauseTutoSound_start, _pauseTutoSound_stop;
    Source _mainObjectiveArriving, _mainObjectiveInstallationStart, _mainObjectiveInstalling,
        _mainObjectiveInstallationSuccess;
    Source _warningCrossair, _killConfirmed, _extremJumpSuccess, _RPGalertAs, _sniperAlertAs, _sniperShotAs;
    Source _score_pop, _score_counter, _score_end, _coins_small, _coins_big;
    engine::ClipSet _swapBikeClips, _swapWeaponClips, _swapSuitClips, _sniperShotsClip;

    Source _gameMusic, _gameMusic_start, _victoryMusic, _failMusic;
    float _gameMusicVolumeMax = 0.5f;
    float _victoryMusicVolumeMax = 0.5f;
    float _failMusicVolumeMax = 0.5f;

    // Menus
    void Click() { _click->Play(); }
    void SwapPage() { _swapPage->Play(); }
    void PressButton() { _asPressButton->Play(); }
    void Error() { _error->Play(); }
    void Whoosh01() { _whoosh01->Play(); }
    void Whoosh01(float delay);

    // Basecamp
    void UnlockBike() { _unlockBike->Play(); }
    void UnlockWeapon() { _unlockWeapon->Play(); }
    void UnlockSuit() { _unlockSuit->Play(); }
    void UpgradeBike() { _upgradeBike->Play(); }
    void UpgradeWeapon() { _upgradeWeapon->Play(); }
    void SwapBike();
    void SwapWeapon();
    void SwapSuit();
    void SwapHelmet() { _swapHelmet->Play(); }
    void Paint() { _paint->Play(); }
    void StartMissionEngine() { _startMissionEngine->Play(); }

    // Missions
    void PlayCountDownShort() { _countDownShort->Play(); }
    void PlayCountDownLong() { _countDownLong->Play(); }
    void PauseTutoSound_start() { _pauseTutoSound_start->Play(); }
    void PauseTutoSound_stop() { _pauseTutoSound_stop->Play(); }
    void MainObjectiveArriving() { _mainObjectiveArriving->Play(); }
    void MainObjectiveInstalling(bool play);
    void MainObjectiveInstallationSuccess() { _mainObjectiveInstallationSuccess->Play(); }
    void WarningCrossair() { _warningCrossair->Play(); }
    void KillConfirmed() { _killConfirmed->Play(); }
    void ExtremJumpSuccess() { _extremJumpSuccess->Play(); }
    void PlayRPGalert() { _RPGalertAs->Play(); }
    void PlaySniperAlert() { _sniperAlertAs->Play(); }
    void PlaySniperShot() { _sniperShotAs->PlayRandom(_sniperShotsClip); }

    // Results
    void ScorePop() { _score_pop->Play(); }
    void ScoreCounter(bool play);
    void ScoreEnd() { _score_end->Play(); }
    void Coins_small() { _coins_small->Play(); }
    void Coins_big() { _coins_big->Play(); }

    // The stored switches, where true means on. Sound off silences everything but the music.
    static bool GetPlayMuteSound();
    static void PlayMuteSound(bool on);
    static bool GetPlayMuteMusic();
    void PlayMuteMusic(bool on);

    // Music. `end` is the level to fade to: 1 brings the piece in, 0 fades it out.
    void PlayGameMusic(float end);
    void PlayVictoryMusic(float end);
    void PlayFailMusic(float end);
    void RestartGameMusic() { PlayGameMusic(1); }
    void StopGameMusic() { _gameMusic->Stop(); }
    /// The jingle that goes with the start button.
    void PlayMusicStart();
    void PlayMusicStop() { _gameMusic_start->Stop(); }
    /// Off, no piece starts any more; on again, the music is back at its next change.
    void SetupSoundOn(bool on);

private:
    void Awake() override;
    void Start() override;
    void SetupOnBasecamp();
    void SetupOnMission();

    bool _isSoundOn = true;
};

}  // namespace KQ
