/*
 * Shows how far a scene load has come, taking the percentage from GameManagerCrossScene after each
 * frame's update and turning it into a text.
 */
#include "game/core/LoadingScreenManager.h"

#include <fmt/core.h>

#include "engine/ui/Label.h"
#include "game/core/GameManagerCrossScene.h"
#include "game/text/Lang.h"

namespace KQ {
namespace {

constexpr int FirstPercentShown = 3;
constexpr int LastPercentShown = 96;

}  // namespace

void LoadingScreenManager::OnEnable() {
    // Hands over the fill of the bar, as this class itself only writes the texts.
    GameManagerCrossScene::Instance().AssignLoadingBar(_loadingBarreFill);
    _loadingTf->_text = Tr("loading") + "...";
    _loadingConnectionTf->_text = Tr("loadingConnection");
}

void LoadingScreenManager::LateUpdate() {
    const int percent = GameManagerCrossScene::Instance().GetPercentLoaded();
    // Below 3 the text speaks of connecting, from 3 to 96 it shows the number, and from 97 on the
    // disc replaces the bar.
    if (percent < FirstPercentShown) {
        _loadingTf->_text = Tr("ConnectingServer");
    } else if (percent <= LastPercentShown) {
        _loadingTf->_text = fmt::format("{}   {}%", Tr("loading"), percent);
    } else {
        _loadingTf->_text = Tr("CreatingMission");
        _loadingBarre->SetActive(false);
        _loadingDisc->SetActive(true);
    }
}

}  // namespace KQ
