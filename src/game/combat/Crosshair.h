#pragma once

#include <map>
#include <string>

#include "engine/scene/Object.h"

namespace engine {
class TargetIndicator;
}

namespace KQ {

/// The one crosshair of a mission, which sits on an enemy, with the markers that announce a target and a kill.
class Crosshair : public engine::Component {
public:
    std::map<std::string, engine::Ref<engine::TargetIndicator>> _crosshairCollection;  ///< by weapon category
    engine::Ref<engine::Object> _warningCrossair, _warningCrossairKill;
    float distance = 5;  ///< metres before the camera at which the warning marker starts

    /// Keeps the indicator of this category and hides. Only the first call counts.
    void Setup(const std::string& weaponType);
    /// Without a holder it stays where it is.
    void ShowCrosshair(bool show, engine::Ref<engine::Object> holder = nullptr);
    void ShowCrossairKill();
    void Fire();

private:
    void Awake() override;
    void ActiveWarningCrossAir();
    void HideWarningCrossAir() { _warningCrossair->SetActive(false); }
    void HideCrossairKill() { _warningCrossairKill->SetActive(false); }

    bool _activated = false;
    engine::Ref<engine::TargetIndicator> _targetIndicator;
};

}  // namespace KQ
