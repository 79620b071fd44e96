/*
 * Registers the notices with the race, fills in their fixed translated texts and clears the rocket
 * and flood dangers between attempts.
 */
#include "game/run/UiManagerOnCanvas.h"

#include "engine/ui/Label.h"
#include "game/run/SingletonRace.h"
#include "game/text/Lang.h"

namespace KQ {

void UiManagerOnCanvas::Start() {
    Race()._UiManagerOnCanvas = this;
    _dangerZoneRPGTf1->_text = Tr("RPGalert");
    _missionUnlockedTf->_text = Tr("missionUnlocked");
    _missionLockedTf->_text = Tr("missionLocked");
    _reloadingTf->_text = Tr("reloading");
    CheckX2Icons();
}

void UiManagerOnCanvas::CheckX2Icons() {
    for (const Part& mark : {_x2_coin, _x2_gem, _x2_key}) mark->SetActive(true);
}

// Leaves the empty-tank countdown alone, which StopOutOfFuel ends. Zeroing the jerrycan count
// allows two more uses.
void UiManagerOnCanvas::ResetGame() {
    HideRocketAlert();
    RemoveLiquidDeath();
    if (_splashFx) _splashFx->SetActive(false);
    _jerricanUsedInMission = 0;
}

// The two icons are set as opposites, so one of them is always on after this call.
void UiManagerOnCanvas::OpenMissionUnlockedIcon(bool open) {
    _missionUnlocked->SetActive(open);
    _missionLocked->SetActive(!open);
}

void UiManagerOnCanvas::PrintAverageFpsDuringGame(const std::string& v) {
    _averageFpsDuringGame->_text = v;
}

void UiManagerOnCanvas::BuildSafe() {
    for (const Part& part : _buttonsBuildSafe) part->SetActive(false);
}

}  // namespace KQ
