#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/geometry/Math.h"
#include "engine/render/gl/Gl.h"

namespace engine::gl {

/// One linked variant of a shader.
class Program {
public:
    Program(std::string_view name, const std::string& source);
    ~Program() { glDeleteProgram(_program); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const { glUseProgram(_program); }

    // For the program in use. `name` is a literal; one that this variant has no use for is passed over.
    void Set(std::string_view name, float value);
    void Set(std::string_view name, const Vec4& value) { Set(name, std::span(&value, 1)); }
    void Set(std::string_view name, std::span<const Vec4> values);
    void Set(std::string_view name, const glm::mat3& value);
    void Set(std::string_view name, const Mat4& value);

private:
    GLint Location(std::string_view name);

    GLuint _program;
    std::map<std::string_view, GLint> _locations;
};

/// A file of assets/shaders, which holds both stages, and its variants. Each variant is compiled on first use.
/// A software rasteriser runs both sides of every branch, so what a surface does not need is left out this way.
class Shader {
public:
    explicit Shader(std::string name);

    /// `variant` is the value of the macro VARIANT.
    Program& Use(unsigned variant = 0);

private:
    std::string _name;
    std::string _source;
    std::map<unsigned, Program> _variants;
};

/// Where the uniform block "Scene" of common.glsl is bound.
inline constexpr GLuint SceneBinding = 0;

}  // namespace engine::gl
