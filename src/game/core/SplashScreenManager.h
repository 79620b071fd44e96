#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace KQ {

/// Waits for the remote configuration, and then offers the button that opens the basecamp.
class SplashScreenManager : public engine::Component {
public:
    engine::Ref<engine::Label> _versionTf;
    engine::Ref<engine::Label> _waitTf;
    engine::Ref<engine::Button> _playButton;
    engine::Ref<engine::Label> _playButtonTf;
    engine::Ref<engine::Label> _loadingWorldMapTf;
    engine::Ref<engine::Object> _loaderScreen;
    std::vector<engine::Ref<engine::Object>> _objectToHideWhenEntered;

    void CheckEntranceGranted();
    void ActivatePlayButton();
    void PressPlay();

private:
    void Start() override;
};

}  // namespace KQ
