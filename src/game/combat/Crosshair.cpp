/*
 * Shows the crosshair on the current enemy and animates the markers for a new target and a kill.
 * Setup chooses one indicator for the mission and destroys the others; Fire relies on that choice,
 * so Setup has to come first. Showing the crosshair also starts the warning marker and its sound.
 * Both markers are reused, so an old animation is stopped before a new one starts.
 */
#include "game/combat/Crosshair.h"

#include <utility>

#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/ui/TargetIndicator.h"
#include "game/run/SingletonRace.h"
#include "game/run/SoundManager.h"

namespace KQ {
using namespace engine;

void Crosshair::Awake() {
    Race()._crosshair = this;
}

void Crosshair::Setup(const std::string& weaponType) {
    // The flag is set by the test itself, so a later call returns here even if it names another
    // category.
    if (std::exchange(_activated, true)) return;
    // Has to precede the lookup below, since operator[] on a map would add an empty indicator for
    // an unknown category.
    if (!_crosshairCollection.contains(weaponType)) Fail("{} has no indicator for a \"{}\"", Path(), weaponType);
    _targetIndicator = _crosshairCollection[weaponType];
    for (const auto& [category, indicator] : _crosshairCollection) {
        if (category != weaponType) indicator->Owner().Destroy();
    }
    Owner().SetActive(false);
}

void Crosshair::ShowCrosshair(bool show, Ref<Object> holder) {
    Log::Info("ShowCrosshair = {}", show ? "True" : "False");
    Owner().SetActive(show);
    if (holder) {
        Owner().SetParent(holder);
        Owner().SetLocalPosition(Vec3(0));
    }
    if (show) ActiveWarningCrossAir();
}

void Crosshair::ActiveWarningCrossAir() {
    const Object& camera = Camera::Main()->Owner();
    tween::Kill(*_warningCrossair);
    // Placed in world space before the camera, the marker then glides to the origin of its parent.
    _warningCrossair->SetActive(true).SetPosition(camera.Position() + camera.Forward() * distance);
    tween::MoveLocal(*_warningCrossair, Vec3(0), 1.5f).SetEase(Ease::OutCubic);
    // A hide still pending from the last target would cut this warning short. The new one falls
    // after 1 second, before the 1.5 seconds of the glide are over.
    CancelInvoke(&Crosshair::HideWarningCrossAir);
    Invoke("HideWarningCrossAir", &Crosshair::HideWarningCrossAir, 1);
    Race()._soundManager->WarningCrossair();
}

void Crosshair::ShowCrossairKill() {
    // The marker is no child of the crosshair, which leaves for the next target while it is still shrinking.
    tween::Kill(*_warningCrossairKill);
    _warningCrossairKill->SetPosition(Owner().Position()).SetLocalScale(Vec3(25)).SetActive(true);
    // The callback holds a Ref and tests it, because the crosshair may be gone by the time the
    // marker has shrunk.
    tween::Scale(*_warningCrossairKill, Vec3(4), 1.5f).SetEase(Ease::OutQuint).OnComplete([self = Ref(*this)] {
        if (self) self->HideCrossairKill();
    });
}

void Crosshair::Fire() {
    _targetIndicator->FireAnimation();
}

}  // namespace KQ
