#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/System.h"

namespace engine {

/// One request to change the scene.
struct SceneLoad {
    std::string scene;
    float progress = 0;  ///< 0 when requested, 0.9 once only the exchange of scenes is left, 1 when done
    bool isDone = false;
    bool succeeded = false;
};

using SceneLoadPtr = std::shared_ptr<const SceneLoad>;

/// Scenes by name. Each is a function that creates root objects.
class SceneLoader : public System {
public:
    using OnComplete = std::function<void(const SceneLoad&)>;

    void Register(std::string name, std::function<void()> build);
    bool Has(std::string_view name) const { return _builders.contains(name); }

    /// Replaces the current scene two frames from now, so that a loading overlay is drawn first.
    /// If the name is unknown or its builder throws, an error is logged and the current scene stays.
    /// `onComplete` runs either way, after the new scene's Awake calls and before its Start calls.
    SceneLoadPtr Load(std::string name, OnComplete onComplete = {});
    /// The same without the wait, for the first scene and for tests; never from inside a frame. True on success.
    bool LoadNow(const std::string& name);

    bool IsLoading() const { return !_requests.empty(); }
    /// Empty before the first scene.
    const std::string& CurrentScene() const { return _current; }

private:
    struct Request {
        std::shared_ptr<SceneLoad> load;
        OnComplete onComplete;
        int framesToWait = 2;  ///< one to show that it began, and one for the picture that stands during the build
    };

    void Run(Phase phase) override;

    std::map<std::string, std::function<void()>, std::less<>> _builders;
    std::vector<Request> _requests;
    std::string _current;
};

SceneLoader& Scenes();

}  // namespace engine
