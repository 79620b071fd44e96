#pragma once

#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// A picture with depth to draw into, apart from the screen.
class RenderTarget {
public:
    /// Makes it the target of drawing, at this size and with this many samples a pixel.
    void Bind(PixelSize size, int samples = 1);
    /// The finished picture, as a texture.
    GLuint Resolve();

    PixelSize Size() const { return _size; }

private:
    void Allocate();

    PixelSize _size{0};
    int _samples = 1;
    Framebuffer _drawn;
    Framebuffer _resolved;
    TextureName _picture;
    Renderbuffer _colorSamples;
    Renderbuffer _depth;
};

/// Depth as the sun sees it.
class ShadowMap {
public:
    /// Makes it the cleared target of drawing, and the texture of Unit::Shadow.
    void Bind(int size);

private:
    int _size = 0;
    Framebuffer _framebuffer;
    TextureName _depth;
};

}  // namespace engine::gl
