/*
 * Animates the countdown, the cinematic bands, the crash screen and the mission-complete banner
 * with short tweens. The methods only set the tweens going and return; the timing of the run
 * itself stays with the callers.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "game/run/SoundManager.h"
#include "game/run/UiManager.h"

namespace KQ {

using namespace engine;

namespace {

constexpr Color Red{1, 0, 0, 1};
constexpr Vec2 Flat{1, 0};

/// Sideways only.
Tween Sweep(Graphic& graphic, float from, float to, float seconds) {
    // Both ends share the current height: at y = 40, a sweep from 0 to 225 runs from (0, 40) to
    // (225, 40).
    const float y = graphic.Owner().LocalPosition().y;
    return tween::Slide(graphic.Owner(), {from, y}, {to, y}, seconds);
}

}  // namespace

void UiManager::ShowCountdownStep(const std::string& text) {
    _countdownTf->_text = text;
    tween::Pop(_countdownTf->Owner(), 2, 1, Ease::OutQuad);
    // The fade lasts as long as the gap between two Countdown calls, so a number has gone when the
    // next one appears.
    tween::Fade(*_countdownTf, 1, 0, 1).SetEase(Ease::InQuad);
}

void UiManager::ShowCinematicBands(bool show) {
    // A removal still pending from an earlier hide would switch off bands that have just been
    // shown again.
    CancelInvoke(&UiManager::RemoveCinematicBand);
    if (show) {
        _cinematicBandHolder->SetActive(true);
    } else {
        Invoke("RemoveCinematicBand", &UiManager::RemoveCinematicBand, 0.7f);
    }
    for (const Part& band : {_cinematicBandTop, _cinematicBandBottom}) {
        const Tween closing = tween::Pop(*band, Flat, 0.6f, Ease::OutQuad);
        if (!show) closing.Kill();
    }
}

void UiManager::AnimateCrashScreen() {
    tween::Tint(*_crash1, Red, White, 1);
    tween::Pop(_crash1->Owner(), 1.3f, 0.5f, Ease::OutQuad);
    tween::Tint(*_crash1b, Red, Black, 0.5f);
    tween::Pop(_crash1b->Owner(), 1.3f, 0.5f, Ease::OutQuad);
    // The streaks move for 2 seconds but fade over 3, so they fade out the rest of the way
    // standing still.
    tween::Fade(*_crash2, 0.7f, 0, 3);
    Sweep(*_crash2, 0, 225, 2).SetEase(Ease::OutCirc);
    tween::Fade(*_crash3, 0.7f, 0, 3).SetEase(Ease::OutCirc);
    Sweep(*_crash3, 0, -225, 2);
}

void UiManager::ShowMissionComplete(bool show) {
    if (show) {
        tween::Pop(_missionCompleteBg->Owner(), Flat, 1);
        tween::Tint(*_missionCompleteBg, White, Black, 1).SetEase(Ease::OutCirc);
        // The shadows come in from opposite sides and stop 20 units off centre, while the texts
        // themselves only change colour.
        Sweep(*_missionCompleteTf1_shadow, 300, -20, 2).SetEase(Ease::OutCirc);
        Sweep(*_missionCompleteTf2_shadow, -300, 20, 2).SetEase(Ease::OutCirc);
        tween::Tint(*_missionCompleteTf1, Red, White, 1);
        tween::Tint(*_missionCompleteTf2, Red, White, 1);
        _soundManager->Whoosh01();
    }
    _missionCompleteHolder->SetActive(show);
}

}  // namespace KQ
