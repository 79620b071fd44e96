#pragma once

#include <functional>
#include <string>

#include "engine/scene/Scenes.h"
#include "game/core/Singleton.h"

namespace engine {
class Image;
}

namespace KQ {

/// Every change of scene goes through here.
class GameManagerCrossScene : public Singleton<GameManagerCrossScene> {
public:
    /// Also brings the time scale back to 1. If the load fails, an error is logged, the current scene stays, and
    /// `onFailed` is called.
    void LoadScene(const std::string& scene, std::function<void()> onFailed = {});
    /// 0..100.
    int GetPercentLoaded() const { return static_cast<int>(_progress * 100); }
    /// A bar whose fill follows the progress.
    void AssignLoadingBar(engine::Ref<engine::Image> bar) { _loadBarreImage = bar; }

    bool IsLoading() const { return m_gamePaused; }
    /// The last scene that loaded; empty before the first.
    const std::string& GetLoadedScene() const { return _oldScene; }

private:
    void OperationOnCompleted(const engine::SceneLoad& load, const std::function<void()>& onFailed);
    void ShowProgress(float progress);

    std::string _oldScene;
    bool m_gamePaused = false;
    float _progress = 0;  ///< 0..1
    engine::Ref<engine::Image> _loadBarreImage;
};

}  // namespace KQ
