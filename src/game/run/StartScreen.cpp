/*
 * Asks for the start button on the bike's first entry; ResetGame rearms it.
 */
#include "game/run/StartScreen.h"

#include "game/run/UiManager.h"

namespace KQ {

void StartScreen::OnBikeEnter(engine::Collider&) {
    if (_nbTouchInGame > 0) return;
    ++_nbTouchInGame;
    _uiManager->ShowStartRaceButton(true);
}

}  // namespace KQ
