#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/core/Startup.h"
#include "game/text/Lang.h"
#include "platform/Services.h"
#include "playtest/Camper.h"
#include "support/WorldTest.h"

namespace test {

/// One installation of the whole game, without a screen, played through its buttons. It starts before the boot scene.
class BasecampTest : public testing::Test {
protected:
    BasecampTest() { Restart(); }

    /// Ends the run and begins another on the same data folder.
    void Restart() {
        session.emplace(playtest::Options{.dataDir = folder.Path()});
        camper.emplace(*session);
    }
    /// The player's state, also for writing a saved game before the basecamp is loaded.
    static KQ::GameSession& State() {
        KQ::EnsureGameStarted();
        return KQ::GameSession::Instance();
    }
    static float Owned(const char* resource) { return State().GetPlayerResource(resource); }
    static bool SeesText(const std::string& key) { return playtest::Player::Sees(KQ::Tr(key)); }
    static bool IsInBasecamp() { return engine::Scenes().CurrentScene() == "BaseCamp"; }
    playtest::Player& Hands() { return session->player; }

    platform::TemporaryFolder folder;
    std::optional<playtest::Session> session;
    std::optional<playtest::Camper> camper;
};

}  // namespace test
