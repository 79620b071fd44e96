/*
 * Pops the window in, or shrinks it and hides its object 0.3 seconds later, when the tween has had
 * its time.
 */
#include "game/basecamp/DetailPanel.h"

#include "engine/ui/Motion.h"

namespace KQ {
using namespace engine;

void DetailPanel::Open(bool open) {
    constexpr float ClosingSeconds = 0.3f;
    // A fade-out still pending from a close would hide a panel that has just been reopened.
    CancelInvoke(&DetailPanel::FadeOut);
    if (open) {
        Owner().SetActive(true);
        tween::Pop(*_window, 1.5f, 0.6f);
    } else {
        tween::Kill(*_window);
        tween::Scale(*_window, Vec3(0), ClosingSeconds).SetEase(Ease::InBack);
        Invoke("FadeOut", &DetailPanel::FadeOut, ClosingSeconds);
    }
}

}  // namespace KQ
