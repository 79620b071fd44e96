/*
 * Runs a fixed chain of service initialisers when the session is not yet initialised, then makes
 * sure a bike is equipped.
 */
#include "game/core/Startup.h"

#include "game/catalogue/GameDatas.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameConf.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/services/AdsWithProvider.h"
#include "game/services/GameServices.h"
#include "game/text/Lang.h"

namespace KQ {

void EnsureGameStarted() {
    if (!GameSession::Instance().IsInit()) {
        SaveAndLoad::Instance().Init();
        GameConf::Instance().Init();
        GameServices::Instance().Init();
        Lang::Instance().InitLang();
        GameDatas::Instance().Init();
        GameSession::Instance().Init();
        AdsWithProvider::Instance().Init();
    }
    // Tested apart from the session, since one already initialised may still lack a final bike.
    if (!CurrentBikeDatas::Instance().HasFinalBike()) CurrentBikeDatas::Instance().EquipSelection();
}

}  // namespace KQ
