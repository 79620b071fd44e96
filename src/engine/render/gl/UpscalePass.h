#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"

namespace engine::gl {

/// Brings the scene to the screen, smoothing along its edges.
class UpscalePass {
public:
    /// Leaves the screen as the target of drawing.
    void Draw(RenderTarget& scene, PixelSize screen) {
        BindTexture(Unit::Picture, scene.Resolve());
        BindScreen(screen);
        SetDepth(Depth::Ignore);
        _shader.Use().Set("uTexel", Vec4(1.f / Vec2(scene.Size()), 1.f / Vec2(screen)));
        DrawFullScreen();
    }

private:
    Shader _shader{"upscale"};
};

}  // namespace engine::gl
