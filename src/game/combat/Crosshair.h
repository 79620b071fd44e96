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
    /// Without a holder it stays where it is. Does nothing while locked.
    void ShowCrosshair(bool show, engine::Ref<engine::Object> holder = nullptr);
    /// Unlocks and hides, if it sits on `holder`.
    void Leave(const engine::Object& holder);
    void ShowCrossairKill();
    void Fire();

    /// Keeps it on the parent of the detector that the rider aims at, whoever else asks for it, until Unlock hides it.
    void Lock(engine::Object& target);
    void Unlock();
    /// Unset while the rider has no target.
    engine::Ref<engine::Object> LockedTarget() const { return _locked; }

private:
    void Awake() override;
    void ActiveWarningCrossAir();
    void HideWarningCrossAir() { _warningCrossair->SetActive(false); }
    void HideCrossairKill() { _warningCrossairKill->SetActive(false); }

    bool _activated = false;
    engine::Ref<engine::TargetIndicator> _targetIndicator;
    engine::Ref<engine::Object> _locked;
};

}  // namespace KQ
