#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace KQ {

/// The overlay that tells how far the next scene is. Whoever starts a load activates it; it goes with its scene.
class LoadingScreenManager : public engine::Component {
public:
    engine::Ref<engine::Label> _loadingTf;
    engine::Ref<engine::Label> _loadingConnectionTf;
    engine::Ref<engine::Object> _loadingBarre;
    engine::Ref<engine::Image> _loadingBarreFill;
    engine::Ref<engine::Object> _loadingDisc;  ///< takes the bar's place at the end

private:
    void OnEnable() override;
    void LateUpdate() override;
};

}  // namespace KQ
