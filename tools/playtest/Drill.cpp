#include "playtest/Drill.h"

#include "app/FirstScene.h"
#include "content/levels/LevelBuilder.h"
#include "content/levels/settings/Settings.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/Startup.h"

namespace playtest::drill {

using namespace engine;

void Load(const Strip& strip) {
    const std::string map = fmt::format(
        R"({{"setting": "{}", "track": [{{"start": 20}}, {{"checkpoint": 10}}, {{"flat": {}, "with": [{}]}}, {{"finish": 5}}]}})",
        content::SettingNames().front(), strip.length, strip.features);
    KQ::EnsureGameStarted();
    Scenes().Register(KQ::GameDatas::Instance().GetMissionMapByMissionId(strip.mission), [map] { content::BuildLevel("drill", map); });
    app::StartMission(strip.mission);
}

void Start(Player& player) {
    player.Tap("Start");
    if (!player.WaitFor("Accelerate")) Fail("the countdown never ended");
}

void RideUntil(Player& player, const std::function<bool()>& done, float seconds) {
    const bool arrived = player.WaitUntil([&] {
        player.Hold("Accelerate");
        return done();
    }, seconds);
    player.ReleaseAll();
    if (!arrived) Fail("{} seconds of full throttle were not enough", seconds);
}

void Crash(Player& player) {
    RideUntil(player, [&] {
        player.Hold("LeanBack");
        return Player::CanPress("Crash/Restart");
    });
}

void Finish(Player& player) {
    RideUntil(player, [] { return Player::CanPress("Replay"); });
}

}  // namespace playtest::drill
