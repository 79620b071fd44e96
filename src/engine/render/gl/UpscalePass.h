#pragma once

#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"

namespace engine::gl {

/// Brings the scene to the screen, smoothing along its edges.
class UpscalePass {
public:
    /// Leaves the screen as the target of drawing.
    void Draw(RenderTarget& scene, PixelSize screen, bool fineEdges) {
        BindTexture(Unit::Picture, scene.Resolve());
        BindScreen(screen);
        SetDepth(Depth::Ignore);
        _shader.Use(fineEdges).Set("uTexel", Vec4(1.f / Vec2(scene.Size()), 0, 0));
        DrawFullScreen();
    }

private:
    Shader _shader{"upscale"};
};

}  // namespace engine::gl
