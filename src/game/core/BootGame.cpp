#include "game/core/BootGame.h"

#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameConf.h"
#include "game/core/GameManagerCrossScene.h"
#include "game/core/GameSession.h"
#include "game/core/SaveAndLoad.h"
#include "game/services/AdsWithProvider.h"
#include "game/services/GameServices.h"
#include "game/text/Lang.h"

namespace KQ {

using namespace engine;

namespace {

constexpr float SecondsBetweenSteps = 0.5f;

struct Step {
    const char* name;
    const char* label;
    int number;  ///< for the label and the log; not its place in the order
    void (*work)();
};

// Storage comes first, because all others read it. The configuration is fetched while the rest goes on. The player's
// state falls back on the catalogue's first items. Tweens set themselves up on first use.
constexpr Step Steps[] = {
    {"SaveAndLoad_func", "Save & Load init", 3, [] { SaveAndLoad::Instance().Init(); }},
    {"GameConf_func", "Game Conf init", 1, [] { GameConf::Instance().Init(); }},
    {"GameServices_func", "Game Services init", 2, [] { GameServices::Instance().Init(); }},
    {"InitLang", "Lang init", 4, [] { Lang::Instance().InitLang(); }},
    {"GameDatas_func", "Game Datas init", 5, [] { GameDatas::Instance().Init(); }},
    {"GameSession_func", "Game Session init", 6, [] { GameSession::Instance().Init(); }},
    {"Tween_func", "Game Tween init", 7, [] {}},
    {"AdsWithProvider_func", "Game Ads init", 8, [] { AdsWithProvider::Instance().Init(); }},
    {"GameManagerCrossScene_func", "Game Manager Scene init", 9,
     [] { GameManagerCrossScene::Instance().LoadScene("SplashScreen"); }},
};

}  // namespace

void BootGame::Start() {
    _checkTf->_text = "Boot (0)";
    RunStep(0);
}

void BootGame::RunStep(size_t index) {
    const Step& step = Steps[index];
    _checkTf->_text = fmt::format("{} ({})", step.label, step.number);
    try {
        step.work();
    } catch (const std::exception& error) {
        Log::Error("BOOT ERROR {} {} Error1={}", step.number, step.name, error.what());
    }
    const size_t next = index + 1;
    if (next < std::size(Steps))
        Invoke(
            Steps[next].name, [this, next] { RunStep(next); }, SecondsBetweenSteps);
}

}  // namespace KQ
