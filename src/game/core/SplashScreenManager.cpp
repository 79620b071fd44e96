/*
 * Polls the configuration service until it reports ready, then swaps the waiting text for a
 * pulsing button. Pressing that hides the entry objects, shows the loader and opens the base.
 * Control passes one way: Start sets the poll going, the poll ends itself on success, and the
 * click handler is attached only then.
 */
#include "game/core/SplashScreenManager.h"

#include "engine/anim/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/core/GameConf.h"
#include "game/core/NavigationInterface.h"
#include "game/services/GameAnalitycs.h"
#include "game/text/Lang.h"
#include "platform/Version.h"

namespace KQ {

using namespace engine;

namespace {

// The checks fall at 0.5 s, 0.8 s, 1.1 s and so on after Start.
constexpr float FirstPoll = 0.5f;  ///< seconds
constexpr float PollInterval = 0.3f;
constexpr float PulseSeconds = 2;
constexpr Vec3 PulseScale{0.85f, 0.85f, 1};

}  // namespace

void SplashScreenManager::Start() {
    // What leads on comes before the texts, which may be missing after a failed boot step.
    _playButton->Owner().SetActive(false);
    InvokeRepeating("CheckEntranceGranted", &SplashScreenManager::CheckEntranceGranted, FirstPoll, PollInterval);
    GameAnalitycs::Instance().LogEvent("SplashScreen_waitingButton");

    _versionTf->_text = fmt::format("Version {}", platform::ApplicationVersion());
    _waitTf->_text = Tr("pleaseWait");
    _playButtonTf->_text = Tr("enter");
    _loadingWorldMapTf->_text = Tr("ConnectingServer");
}

void SplashScreenManager::CheckEntranceGranted() {
    if (!GameConf::Instance().CheckConfReady()) return;
    // Left running, the poll would add another click handler and another pulse every 0.3 s.
    CancelInvoke();
    ActivatePlayButton();
}

void SplashScreenManager::ActivatePlayButton() {
    _waitTf->Owner().SetActive(false);
    _playButton->Owner().SetActive(true);
    _playButton->_onClick.Add([self = Ref(this)] { self->PressPlay(); });
    // Yoyo plays the shrink backwards, so one full pulse takes 4 s: two down, two back.
    tween::Scale(_playButton->Owner(), PulseScale, PulseSeconds)
        .SetEase(Ease::InOutQuad)
        .Loops(Tween::Forever, LoopType::Yoyo);
    GameAnalitycs::Instance().LogEvent("SplashScreen_ButtonAppear");
}

void SplashScreenManager::PressPlay() {
    for (const Ref<Object>& object : _objectToHideWhenEntered) object->SetActive(false);
    _loaderScreen->SetActive(true);
    FindOfType<NavigationInterface>()->OpenBase();
    GameAnalitycs::Instance().LogEvent("SplashScreen_ButtonPressed");
}

}  // namespace KQ
