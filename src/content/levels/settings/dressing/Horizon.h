#pragma once

#include "content/levels/settings/Setting.h"
#include "engine/render/Material.h"

namespace content {

/// The skylines: rings that keep their distance from the camera, so that they are never reached and never clipped.
class Horizon : public engine::Visual {
public:
    /// `haze` is the horizon's colour in which the skylines have their own; they dim and brighten with it.
    Horizon(const std::vector<Skyline>& skylines, engine::Color haze, float distance);

    void Submit(engine::RenderQueue& queue) override;

private:
    float _distance;
    engine::MeshPtr _mesh;  ///< of radius 1
    std::vector<engine::MaterialPtr> _materials;
    engine::Mat4 _matrix{1};
};

}  // namespace content
