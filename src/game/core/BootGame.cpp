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
    const char* label;  ///< shown under the spinner, before any language is read
    int number;         ///< for the label and the log; not its place in the order
    void (*work)();
};

// Storage comes first, because all others read it. The configuration is fetched while the rest goes on. The player's
// state falls back on the catalogue's first items. Tweens set themselves up on first use.
constexpr Step Steps[] = {
    {"SaveAndLoad_func", "Opening the saved game", 3, [] { SaveAndLoad::Instance().Init(); }},
    {"GameConf_func", "Reading the orders", 1, [] { GameConf::Instance().Init(); }},
    {"GameServices_func", "Calling the agency", 2, [] { GameServices::Instance().Init(); }},
    {"InitLang", "Choosing the language", 4, [] { Lang::Instance().InitLang(); }},
    {"GameDatas_func", "Stocking the hangar", 5, [] { GameDatas::Instance().Init(); }},
    {"GameSession_func", "Opening your file", 6, [] { GameSession::Instance().Init(); }},
    {"Tween_func", "Warming the engines", 7, [] {}},
    {"AdsWithProvider_func", "Tuning the radio", 8, [] { AdsWithProvider::Instance().Init(); }},
    {"GameManagerCrossScene_func", "Opening the hangar doors", 9,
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
