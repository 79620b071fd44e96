#pragma once

#include "engine/render/MeshRenderer.h"

namespace KQ {

/// The brake light.
class BikeRedLight : public engine::Component {
public:
    engine::Ref<engine::Object> _lightGo;  ///< its glow
    engine::Ref<engine::MeshRenderer> _lightRenderer;

    void LightState(bool on);

private:
    void Start() override;

    engine::MaterialPtr _lightMat;
};

}  // namespace KQ
