/*
 * Switches the brake light's glow object and its material's emission together.
 */
#include "game/bike/BikeRedLight.h"

#include "engine/scene/Object.h"

namespace KQ {

void BikeRedLight::Start() {
    if (_lightRenderer) _lightMat = _lightRenderer->OwnMaterial();
}

void BikeRedLight::LightState(bool on) {
    // Does nothing before Start has fetched the material.
    if (!_lightGo || !_lightMat) return;
    _lightGo->SetActive(on);
    _lightMat->emissionOn = on;
}

}  // namespace KQ
