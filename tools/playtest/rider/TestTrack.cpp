/*
 * Wraps the given track pieces in a complete factory map, registers it as a scene and loads it at
 * once.
 */
#include "playtest/rider/TestTrack.h"

#include "content/levels/LevelBuilder.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameSession.h"
#include "game/core/Startup.h"

namespace playtest {
using namespace engine;

void LoadTestTrack(const std::string& pieces, const std::string& mission) {
    KQ::EnsureGameStarted();
    KQ::GameSession::Instance().ChooseMission(mission);
    // `pieces` must hold at least one element and no outer commas, since both are added here.
    const std::string map = R"({"setting": "factory", "track": [{"start": 20}, )" + pieces + R"(, {"finish": 20}]})";
    Scenes().Register("Test track", [map] { content::BuildLevel("test track", map); });
    if (!Scenes().LoadNow("Test track")) Fail("the test track could not be built");
}

}  // namespace playtest
