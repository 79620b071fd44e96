#pragma once

#include "game/run/BikeZone.h"

namespace KQ {

class UiManager;

/// Shows the start button when the bike first stands at the start line.
class StartScreen : public BikeZone<> {
public:
    engine::Ref<UiManager> _uiManager;

    void ResetGame() { _nbTouchInGame = 0; }

private:
    void OnBikeEnter(engine::Collider&) override;

    int _nbTouchInGame = 0;
};

}  // namespace KQ
