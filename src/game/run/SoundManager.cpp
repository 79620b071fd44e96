/*
 * Plays the cues of one scene and crossfades its music by tweening the volume of the sources. The
 * driving, victory and fail pieces rise through BringIn and give way through Fade, while the start
 * jingle is simply played and stopped. The player's switches are read from the save store when
 * needed; _isSoundOn is a separate gate held in memory. Delayed steps go through Invoke, so a
 * later piece may have to cancel one.
 */
#include "game/run/SoundManager.h"

#include "engine/anim/Tween.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "game/core/SaveAndLoad.h"
#include "game/run/SingletonRace.h"

namespace KQ {
namespace {

using namespace engine;

constexpr const char* SoundSwitch = "recordedSoundPlayMute";
constexpr const char* MusicSwitch = "recordedMusicPlayMute";

constexpr float MusicVolume = 0.5f;
constexpr float FadeSeconds = 1;
constexpr float FailMusicSeconds = 7;

void PlaySwap(AudioSource& source, const ClipSet& clips) {
    source._pitch = Random().Range(0.9f, 1.1f);
    source.PlayRandom(clips);
}

void Fade(AudioSource& music, float volume) {
    // An earlier fade has to end first, or two tweens would write the same volume.
    tween::Kill(music);
    tween::Field(music, &AudioSource::_volume, volume, FadeSeconds);
}

void FadeOutIfPlaying(AudioSource& music) {
    if (music.IsPlaying()) Fade(music, 0);
}

void BringIn(AudioSource& music, float volumeMax, float end) {
    // Only a level of exactly 1 starts a stopped source. With a maximum of 0.5, an end of 0.5 just
    // fades towards 0.25. A piece still playing at volume 0 carries on from where it is.
    if (end == 1 && !music.IsPlaying()) music.Play();
    Fade(music, volumeMax * end);
}

}  // namespace

void SoundManager::Awake() {
    // Before any Start, since others play cues in theirs.
    Race()._soundManager = this;
    // The last scene may have been left from its pause screen.
    AudioListener::SetPaused(false);
    AudioListener::SetMuted(AudioGroup::Effects, !GetPlayMuteSound());
}

void SoundManager::Start() {
    _gameMusic_start->_volume = _victoryMusicVolumeMax;
    if (_onBaseCamp) {
        SetupOnBasecamp();
    } else {
        SetupOnMission();
    }
}

void SoundManager::SetupOnBasecamp() {
    if (GetPlayMuteSound()) PlayGameMusic(1);
}

void SoundManager::SetupOnMission() {
    // Without this, a paused listener would hold these two cues as well.
    _pauseTutoSound_start->_ignoreListenerPause = true;
    _pauseTutoSound_stop->_ignoreListenerPause = true;
}

void SoundManager::Whoosh01(float delay) {
    // The lambda picks the overload without a delay, which a bare member pointer would leave
    // ambiguous.
    Invoke(
        "Whoosh01", [this] { Whoosh01(); }, delay);
}

void SoundManager::SwapBike() {
    PlaySwap(*_swapBike, _swapBikeClips);
}

void SoundManager::SwapWeapon() {
    PlaySwap(*_swapWeapon, _swapWeaponClips);
}

void SoundManager::SwapSuit() {
    PlaySwap(*_swapSuit, _swapSuitClips);
}

void SoundManager::MainObjectiveInstalling(bool play) {
    if (!play) return _mainObjectiveInstalling->Stop();
    _mainObjectiveInstallationStart->Play();
    _mainObjectiveInstalling->Play();
}

void SoundManager::ScoreCounter(bool play) {
    if (!play) return _score_counter->Stop();
    _score_counter->Play();
}

bool SoundManager::GetPlayMuteSound() {
    return SaveAndLoad::Instance().Load(SoundSwitch, true);
}

void SoundManager::PlayMuteSound(bool on) {
    AudioListener::SetMuted(AudioGroup::Effects, !on);
    SaveAndLoad::Instance().Save(SoundSwitch, on);
}

bool SoundManager::GetPlayMuteMusic() {
    return SaveAndLoad::Instance().Load(MusicSwitch, true);
}

void SoundManager::PlayMuteMusic(bool on) {
    Log::Info("OnChangeMusic B {}", on ? "True" : "False");
    // Saved before PlayGameMusic, which reads the stored switch and would otherwise see the old
    // value.
    SaveAndLoad::Instance().Save(MusicSwitch, on);
    _gameMusicVolumeMax = on ? MusicVolume : 0;
    if (!on) return StopGameMusic();
    PlayGameMusic(1);
}

void SoundManager::PlayGameMusic(float end) {
    // Comes before the gate, so the start jingle ends even when the music is off.
    PlayMusicStop();
    if (!GetPlayMuteMusic() || !_isSoundOn) return;
    BringIn(*_gameMusic, _gameMusicVolumeMax, end);
    FadeOutIfPlaying(*_victoryMusic);
    FadeOutIfPlaying(*_failMusic);
}

void SoundManager::PlayVictoryMusic(float end) {
    if (!_isSoundOn) return;
    // Or a crash just before the line would bring the driving music back over the results.
    CancelInvoke(&SoundManager::RestartGameMusic);
    BringIn(*_victoryMusic, _victoryMusicVolumeMax, end);
    if (_gameMusic->IsPlaying()) {
        Fade(*_gameMusic, 0);
        // The stop waits out the one-second fade. PlayFailMusic leaves the source running instead,
        // since RestartGameMusic raises it again after 7 seconds.
        Invoke("StopGameMusic", &SoundManager::StopGameMusic, FadeSeconds);
    }
    FadeOutIfPlaying(*_failMusic);
}

void SoundManager::PlayFailMusic(float end) {
    if (!_isSoundOn) return;
    PlayMusicStop();
    BringIn(*_failMusic, _failMusicVolumeMax, end);
    Fade(*_gameMusic, 0);
    Invoke("RestartGameMusic", &SoundManager::RestartGameMusic, FailMusicSeconds);
}

void SoundManager::PlayMusicStart() {
    if (!GetPlayMuteMusic()) return;
    StopGameMusic();
    _victoryMusic->Stop();
    _gameMusic_start->Play();
}

void SoundManager::SetupSoundOn(bool on) {
    // The flag changes afterwards: switching off needs it still true, or PlayGameMusic would
    // return before the fade.
    PlayGameMusic(on ? 1 : 0);
    _isSoundOn = on;
}

}  // namespace KQ
