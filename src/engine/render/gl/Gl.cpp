/*
 * Wraps the OpenGL ES state and calls that the render passes share. Each setter states its whole
 * setting instead of relying on what the last pass left behind. Calls act on the current context
 * and its bindings, so order matters: a texture is bound before its sampling is set, and a
 * framebuffer before it is cleared or read.
 */
#include "engine/render/gl/Gl.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string_view>

namespace engine::gl {
namespace {

void Switch(GLenum feature, bool on) {
    (on ? glEnable : glDisable)(feature);
}

}  // namespace

bool IsSoftwareRasteriser() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != std::string_view::npos; });
}

// Lays the attributes out interleaved: {3, 2, 4} gives a stride of 36 bytes and offsets of 0, 12
// and 20. The vertex array remembers the buffer bound here, so Bind need not bind it again.
VertexBuffer::VertexBuffer(std::initializer_list<int> attributes) {
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    const int stride = std::reduce(attributes.begin(), attributes.end()) * static_cast<int>(sizeof(float));
    GLuint location = 0;
    size_t offset = 0;
    for (const int floats : attributes) {
        glEnableVertexAttribArray(location);
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GLES takes the offset into the vertex buffer as a pointer
        glVertexAttribPointer(location++, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
        offset += floats * sizeof(float);
    }
}

void VertexBuffer::Upload(const void* data, size_t bytes, GLenum usage) {
    Bind();
    // The array buffer binding is not part of the vertex array, so Bind alone would leave another
    // buffer to be overwritten.
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), data, usage);
}

void BindTexture(Unit unit, GLuint texture) {
    // The unit stays active, so texture calls that follow act on this texture.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

void SetSampling(GLint wrap) {
    // The default filter expects mipmaps; a texture without them would count as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetDepth(Depth depth) {
    // Switching the test off also stops depth writes, whatever the mask says.
    Switch(GL_DEPTH_TEST, depth != Depth::Ignore);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == Depth::TestAndWrite);
}

void SetBlending(bool on) {
    Switch(GL_BLEND, on);
    // The source is added whole, since its colour has already been multiplied by its alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void SetCulling(bool on) {
    Switch(GL_CULL_FACE, on);
}

void BindScreen(PixelSize size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Clear(Color color) {
    // glClear obeys the depth mask, which SetDepth may have left off; the old depth would then
    // survive.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void DrawFullScreen() {
    SetCulling(false);
    SetBlending(false);
    // The corners come from the vertex number, so no attributes are needed.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

Texture ReadPixels(PixelSize size) {
    const ptrdiff_t row = 4 * static_cast<ptrdiff_t>(size.x);
    Texture picture{size.x, size.y, std::vector<std::uint8_t>(row * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL returns the bottom row first, but a Texture starts with the top one. With 5 rows, 0
    // swaps with 4 and 1 with 3; the middle one stays.
    for (int y = 0; y < size.y / 2; ++y) {
        const auto upper = picture.pixels.begin() + y * row;
        std::swap_ranges(upper, upper + row, picture.pixels.end() - (y + 1) * row);
    }
    return picture;
}

}  // namespace engine::gl
