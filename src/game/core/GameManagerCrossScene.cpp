#include "game/core/GameManagerCrossScene.h"

#include <algorithm>

#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace KQ {

using namespace engine;

namespace {

/// The loader stands at 0.9 once only the exchange of scenes is left; the bar shows the last stretch before that.
float ShownProgress(float loaderProgress) {
    const float loaded = std::clamp(loaderProgress / 0.9f, 0.f, 1.f);
    return std::clamp((loaded - 0.83f) / 0.07f, 0.f, 1.f);
}

}  // namespace

void GameManagerCrossScene::LoadScene(const std::string& scene, std::function<void()> onFailed) {
    Log::Info("LoadScene {}", scene);
    Time::SetScale(1);
    m_gamePaused = true;
    const SceneLoadPtr operation =
        Scenes().Load(scene, [self = Ref(this), onFailed = std::move(onFailed)](const SceneLoad& load) {
            if (self) self->OperationOnCompleted(load, onFailed);
        });
    StartRoutine([this, operation] {
        if (!operation->isDone) ShowProgress(ShownProgress(operation->progress));
        return !operation->isDone;
    });
}

void GameManagerCrossScene::OperationOnCompleted(const SceneLoad& load, const std::function<void()>& onFailed) {
    m_gamePaused = false;
    Log::Info("OperationOnCompleted");
    if (load.succeeded) {
        _oldScene = load.scene;
    } else if (onFailed) {
        onFailed();  // the loader has logged why
    }
}

void GameManagerCrossScene::ShowProgress(float progress) {
    _progress = progress;
    if (_loadBarreImage) _loadBarreImage->_fillAmount = progress;
}

}  // namespace KQ
