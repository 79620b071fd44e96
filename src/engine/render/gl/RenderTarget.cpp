/*
 * Keeps storage for drawing off the screen and makes it anew when a caller asks for another size
 * or sample count. With several samples a pixel, drawing goes to renderbuffers and Resolve copies
 * the colour to a texture; with one, the texture itself is drawn into. The shadow map holds depth
 * alone and stays bound as a texture after each Bind.
 */
#include "engine/render/gl/RenderTarget.h"

#include "engine/scene/Log.h"

namespace engine::gl {
namespace {

void CheckComplete(PixelSize size) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
    Fail("the graphics driver cannot draw a picture of {} by {} pixels: try a smaller window", size.x, size.y);
}

void AttachRenderbuffer(GLenum attachment, GLuint buffer, GLenum format, PixelSize size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth must have equal sample counts for the framebuffer to be complete. A count
    // of 1 becomes 0, which is plain storage and so matches the texture that then takes the
    // colour.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

void RenderTarget::Bind(PixelSize size, int samples) {
    if (size != _size || samples != _samples) {
        _size = size;
        _samples = samples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    glViewport(0, 0, size.x, size.y);
}

void RenderTarget::Allocate() {
    BindTexture(Unit::Picture, _picture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(GL_CLAMP_TO_EDGE);
    // With 4 samples the texture belongs to _resolved and _drawn gets a renderbuffer for colour
    // below; with 1 it is the colour of _drawn.
    glBindFramebuffer(GL_FRAMEBUFFER, _samples > 1 ? _resolved : _drawn);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture, 0);

    glBindFramebuffer(GL_FRAMEBUFFER, _drawn);
    if (_samples > 1) AttachRenderbuffer(GL_COLOR_ATTACHMENT0, _colorSamples, GL_RGBA8, _size, _samples);
    AttachRenderbuffer(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, _size, _samples);
    CheckComplete(_size);
}

GLuint RenderTarget::Resolve() {
    if (_samples > 1) {
        // A multisampled source needs identical rectangles on both sides. The bindings stay
        // changed afterwards, so bind a target before drawing on.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved);
        glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    return _picture;
}

void ShadowMap::Bind(int size) {
    BindTexture(Unit::Shadow, _depth);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    if (size != _size) {
        _size = size;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT32F, size, size, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
        SetSampling(GL_CLAMP_TO_EDGE);
        // A lookup now returns the outcome of comparing with a reference depth, not the depth
        // itself.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
        CheckComplete({size, size});
    }
    glViewport(0, 0, size, size);
    Clear(White);
}

}  // namespace engine::gl
