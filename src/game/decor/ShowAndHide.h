#pragma once

#include "game/decor/Switching.h"
#include "game/run/Resettable.h"

namespace KQ {

class DoorSystem;

/// Shows one list of objects and hides another when the bike or an enemy passes.
class ShowHideObject : public Resettable {
public:
    bool _triggerOnBike = false;
    bool _triggerOnEnemy = false;
    bool _isObjectToShow = false;
    bool _isObjectToHide = false;
    ObjectList _objectToShow, _objectToHide;

    void CheckShowHide();
    void ShowObjects(bool show) { Show(_objectToShow, show); }
    void HideObjects(bool show) { Show(_objectToHide, show); }
    void ResetGame() override;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Swaps an object for its remains when the bike or an enemy passes, or an enemy dies. Every part may be unset.
class ObjectHideOnTrigger : public Resettable {
public:
    engine::Ref<engine::ParticleSystem> _ps;
    engine::Ref<engine::Object> _objectToHide, _objectToShow;
    engine::Ref<engine::AudioSource> _as;
    engine::Ref<DoorSystem> _doorSystem;

    void HideObject();
    void ResetGame() override;

private:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace KQ
