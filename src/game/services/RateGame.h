#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace KQ {

/// The basecamp's one invitation to rate the game.
class RateGame : public engine::Component {
public:
    engine::Ref<engine::Object> _popupInvite;
    engine::Ref<engine::Label> _detail;
    engine::Ref<engine::Label> _buttonOk;

    /// Counts as shown from here on, whatever the player answers.
    void OpenRateGamePopup();
    void ClosePopup();
    /// Starts the store's review; the invitation stays open.
    void OpenStoreRatePopup();
};

}  // namespace KQ
