/*
 * Takes the player from the garage into the mission. LaunchMission checks the ammo, then the
 * recommended bike, then whether the mission admits the bike's category, and the first check that
 * fails ends the attempt with a popup or a banner. LoadMission then covers the basecamp with the
 * loading screen and watches for a failed load.
 */
#include "game/basecamp/Basecamp.h"
#include "game/basecamp/BasecampBikesManager.h"
#include "game/basecamp/BasecampMissionsManager.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameManagerCrossScene.h"
#include "game/core/GameSession.h"
#include "game/core/NavigationInterface.h"
#include "game/run/SoundManager.h"
#include "game/services/PopupMessage.h"
#include "game/text/Lang.h"

namespace KQ {

// Passing false skips the recommendation alone; the ammo and category checks still apply.
void Basecamp::LaunchMission(bool checkRecommandedBike) {
    const GameSession& session = GameSession::Instance();
    const GameDatas& catalogue = GameDatas::Instance();
    if (IsLowOnAmmo() && session.GetCurrentMissionNeedAmmo()) {
        _basecampBikesManager->OpenMissionAmmoWarningPopup();
        return;
    }
    if (checkRecommandedBike && !_basecampMissionsManager->CheckIfRecommendedBikeIsSelected()) {
        _basecampBikesManager->OpenRecommendedBikePopup(true);
        return;
    }
    // Placed after the warnings, so a launch stopped by a popup leaves the suit and weapon being
    // tried on as they were.
    FallBackOnOwnedItems();
    _soundManager->Click();
    if (session.GetSelectedMissionBikeCategoriesGrants(catalogue.GetBikeDatas(session.GetCurrentBikeId()).m_category)) {
        LoadMission();
    } else {
        AddRedAlerteMessage(Tr("missionOn_" + catalogue.GetMission(session.GetActualMissionId()).m_groundType), true);
    }
}

/// A suit or a weapon that the player was only looking at stays in the basecamp.
void Basecamp::FallBackOnOwnedItems() {
    GameSession& session = GameSession::Instance();
    // Gender 1 gets the suit ending in _m, any other value the one ending in _f.
    if (!session.CheckSuitIsOwned(session.GetCurrentSuitId()))
        session.SetCurrentSuitId(session.GetGender() == 1 ? "1a_civil_mecano_m" : "1a_civil_mecano_f");
    if (!session.CheckWeaponIsOwned(session.GetCurrentWeaponId())) session.SetCurrentWeaponId("weapon_pistol_1");
    CurrentBikeDatas::Instance().EquipSelection();
}

void Basecamp::LoadMission() {
    _loadingScreen->SetActive(true);
    _navigationInterface->LaunchMission();
    _soundManager->SwapPage();
    _soundManager->StartMissionEngine();

    // The basecamp only outlives a load that failed.
    StartRoutine([this] {
        // True keeps the routine waiting. Reaching the next line means that loading has ended
        // while the basecamp still exists, so the screen is uncovered and the player told.
        if (GameManagerCrossScene::Instance().IsLoading()) return true;
        _loadingScreen->SetActive(false);
        PopupMessage::Instance().Init("popupMessage", "regular", Tr("ui_missionUnavailable"));
        return false;
    });
}

}  // namespace KQ
