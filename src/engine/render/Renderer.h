#pragma once

#include <memory>

#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

class RenderQueue;

enum class Backdrop { Sky, Transparent };

/// Draws with the OpenGL ES 3.0 context that is current throughout its life. One exists at a time, made before the
/// scenes that it is to show.
class Renderer {
public:
    /// Throws if a shader is missing or refused.
    Renderer();
    ~Renderer();

    /// Null when the game runs without a screen.
    static Renderer* Current();

    /// The main camera's view and all painters, into the window's back buffer: DrawScene, then Compose.
    void DrawFrame();
    /// The world as the main camera sees it, into a picture of its own. The screen is left alone, so the frame before
    /// can still be finished and shown meanwhile.
    void DrawScene();
    /// That picture enlarged onto the back buffer, and the painters' marks and interface over it.
    void Compose();
    /// What DrawFrame has just drawn.
    Texture ReadFrame();
    /// Draws the queue apart from the screen, smoothed by supersampling.
    Texture DrawPicture(const RenderQueue& queue, PixelSize size, Backdrop backdrop);

    /// Has the driver compile one more shader, so that it need not stop for that in the middle of a ride.
    /// False once none is left.
    bool WarmUp();
    /// Has the driver start on all that was asked for, and returns at once.
    void Flush();
    /// Returns when all that was asked for is drawn.
    void Finish();

    struct Statistics {
        size_t triangles = 0;  ///< of the meshes in the last frame's view
        size_t drawCalls = 0;  ///< for those and their shadows
        size_t cachedMeshes = 0;
        size_t cachedTextures = 0;
    };
    Statistics GetStatistics() const;

private:
    struct Passes;
    std::unique_ptr<Passes> _passes;
};

}  // namespace engine
