/*
 * Invites the player to rate the game, and separately runs the store's own review flow in two
 * steps, request and launch.
 */
#include "game/services/RateGame.h"

#include "engine/ui/Label.h"
#include "game/core/GameSession.h"
#include "game/text/Lang.h"
#include "platform/Services.h"

namespace KQ {

void RateGame::OpenRateGamePopup() {
    _popupInvite->SetActive(true);
    _detail->_text = Tr("rate_detail");
    _buttonOk->_text = Tr("rate_ok");
    // Recorded on opening, so an invitation the player turns down counts too.
    GameSession::Instance().SetOpenedRateGamePopup();
}

void RateGame::ClosePopup() {
    _popupInvite->SetActive(false);
}

void RateGame::OpenStoreRatePopup() {
    platform::GetServices().storeReview->RequestFlow([self = engine::Ref(this)](bool granted) {
        // The launch needs both a granted request and this object still alive.
        if (self && granted) platform::GetServices().storeReview->LaunchFlow();
    });
}

}  // namespace KQ
