#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <utility>

#include "engine/geometry/Color.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

/// The renderer's dealings with OpenGL ES. Nothing outside engine/render includes these headers.
namespace engine::gl {

bool IsSoftwareRasteriser();

/// Owns one object of the context.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
public:
    Name() { Generate(1, &_name); }
    ~Name() { Delete(1, &_name); }
    Name(Name&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// Vertices made of floats alone.
class VertexBuffer {
public:
    /// The number of floats in each attribute, in order of location.
    VertexBuffer(std::initializer_list<int> attributes);

    /// Also binds.
    void Upload(const void* data, size_t bytes, GLenum usage);
    void Bind() const { glBindVertexArray(_array); }

private:
    VertexArray _array;
    Buffer _buffer;
};

/// Each sampler has its own unit, under the same name in every shader.
enum class Unit { Picture, Shadow, Noise };
void BindTexture(Unit unit, GLuint texture);
/// For the texture bound last: bilinear, without mipmaps.
void SetSampling(GLint wrap);

enum class Depth { Ignore, Test, TestAndWrite };
void SetDepth(Depth depth);
/// All blending is of premultiplied colour.
void SetBlending(bool on);
void SetCulling(bool on);

void BindScreen(PixelSize size);
/// Colour and depth.
void Clear(Color color);
/// With a vertex shader that makes its corners from gl_VertexID.
void DrawFullScreen();
Texture ReadPixels(PixelSize size);

}  // namespace engine::gl
