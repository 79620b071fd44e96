#pragma once

#include <future>

#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/gl/GpuCache.h"
#include "engine/render/gl/NoiseTexture.h"
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/gl/Shader.h"

namespace engine::gl {

/// Draws what a RenderQueue holds.
class ScenePass {
public:
    explicit ScenePass(GpuCache& cache) : _cache(cache) {}

    /// Before Draw; changes the target of drawing.
    void DrawShadows(const RenderQueue& queue);
    /// Into the current target: opaque surfaces, the sky where they leave room, then all that is blended.
    void Draw(const RenderQueue& queue, Backdrop backdrop);
    /// Draws a speck with one variant of the shaders into the current target; false once `step` is past the last.
    bool WarmUp(size_t step);

private:
    void SetScene(const RenderQueue& queue);
    void DrawOpaque(const RenderQueue& queue);
    void DrawSurface(const RenderQueue& queue, const RenderQueue::Surface& surface);
    void DrawSky(const Atmosphere& atmosphere);
    void DrawBlended(const RenderQueue& queue);
    void DrawSprites(const RenderQueue::SpriteRun& run);

    GpuCache& _cache;
    bool _isSoftware = IsSoftwareRasteriser();
    Shader _shadowShader{"shadow"};
    Shader _surfaceShader{"surface"};
    Shader _skyShader{"sky"};
    Shader _spriteShader{"sprite"};
    ShadowMap _shadowMap;
    Buffer _sceneBlock;
    VertexBuffer _spriteVertices{3, 2, 4};
    /// Made beside the first frames, which have no use for it yet.
    std::shared_future<TexturePtr> _noise = std::async(std::launch::async, MakeNoiseTexture).share();
};

}  // namespace engine::gl
