/*
 * Queues scene changes and carries them out at the end of a frame, when LoadNow hands the
 * registered builder to the world. The caller shares the SceneLoad record and can watch its
 * progress.
 */
#include "engine/scene/Scenes.h"

#include <utility>

#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {

SceneLoader& Scenes() {
    return GetSystem<SceneLoader>();
}

void SceneLoader::Register(std::string name, std::function<void()> build) {
    _builders[std::move(name)] = std::move(build);
}

SceneLoadPtr SceneLoader::Load(std::string name, OnComplete onComplete) {
    _requests.push_back({std::make_shared<SceneLoad>(SceneLoad{std::move(name)}), std::move(onComplete)});
    return _requests.back().load;
}

bool SceneLoader::LoadNow(const std::string& name) {
    try {
        const auto found = _builders.find(name);
        if (found == _builders.end()) Fail("no scene is registered under that name");
        World::Current().ReplaceScene([&] {
            found->second();
            // Set inside the build, so that the Awake calls already see the new name and a builder
            // that throws leaves the old one.
            _current = name;
        });
        return true;
    } catch (const std::exception& error) {
        Log::Error("the scene \"{}\" could not be loaded: {}", name, error.what());
        return false;
    }
}

void SceneLoader::Run(Phase phase) {
    if (phase != Phase::EndOfFrame) return;
    // The queue is emptied first, so requests put back here or added by a callback wait for the
    // next frame.
    for (Request& request : std::exchange(_requests, {})) {
        SceneLoad& load = *request.load;
        // With 2 to wait, the first two passes only report 0.9 and the third loads.
        if (request.framesToWait-- > 0) {
            load.progress = 0.9f;
            _requests.push_back(std::move(request));
            continue;
        }
        load.succeeded = LoadNow(load.scene);
        load.progress = 1;
        load.isDone = true;
        if (request.onComplete)
            Guard(nullptr, "completing the load of " + load.scene, [&] { request.onComplete(load); });
    }
}

}  // namespace engine
