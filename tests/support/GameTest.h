#pragma once

#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/Startup.h"
#include "game/text/Lang.h"
#include "platform/Services.h"
#include "support/WorldTest.h"

namespace test {

/// A world with a new player in a temporary data folder: in English, with the catalogue built and the first bike,
/// weapon and suit equipped.
class GameTest : public WorldTest {
protected:
    GameTest() {
        platform::GetServices().preferences.SetString("lang", "en");
        KQ::EnsureGameStarted();
    }

    static KQ::GameSession& Session() { return KQ::GameSession::Instance(); }
    static KQ::GameDatas& Catalogue() { return KQ::GameDatas::Instance(); }
    static KQ::SaveAndLoad& Store() { return KQ::SaveAndLoad::Instance(); }
};

}  // namespace test
