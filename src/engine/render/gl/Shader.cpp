/*
 * Builds GL programs from shader text and sets their uniforms. A Shader reads its text once; Use
 * puts the variant number in front, compiles on first request and keeps the Program for later. Set
 * acts on whichever program is in use, so it must follow Use of the same one. Text that does not
 * compile or link ends in Fail with the driver's log.
 */
#include "engine/render/gl/Shader.h"

#include <array>

#include "engine/scene/AssetFiles.h"
#include "engine/scene/Log.h"

namespace engine::gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view name, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // The version must come before everything else, so it is a piece of its own ahead of the
    // source. VERTEX and VARYING let one text serve both stages.
    const std::array parts{"#version 300 es\n",
                           stage == GL_VERTEX_SHADER ? "#define VERTEX\n#define VARYING out\n" : "#define VARYING in\n",
                           source.c_str()};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader, which lives on as long as it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) Fail("the graphics driver refuses the shader \"{}\": {}", name, log.data());
}

}  // namespace

Program::Program(std::string_view name, const std::string& source) : _program(glCreateProgram()) {
    Attach(_program, GL_VERTEX_SHADER, name, source);
    Attach(_program, GL_FRAGMENT_SHADER, name, source);
    glLinkProgram(_program);
    GLint linked = 0;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(_program, log.size(), nullptr, log.data());
        Fail("the graphics driver cannot link the shader \"{}\": {}", name, log.data());
    }

    // The uniform calls below need the program in use. Sampler units are set once, as they stay
    // with the program.
    Use();
    glUniform1i(Location("uPicture"), static_cast<GLint>(Unit::Picture));
    glUniform1i(Location("uShadowMap"), static_cast<GLint>(Unit::Shadow));
    glUniform1i(Location("uNoise"), static_cast<GLint>(Unit::Noise));
    const GLuint block = glGetUniformBlockIndex(_program, "Scene");
    // A variant that reads nothing from the block may not have it.
    if (block != GL_INVALID_INDEX) glUniformBlockBinding(_program, block, SceneBinding);
}

GLint Program::Location(std::string_view name) {
    // The map keeps a view of the name, not a copy, hence the need for literals. A missing uniform
    // is remembered as -1, which GL ignores when setting.
    const auto [entry, isNew] = _locations.try_emplace(name);
    if (isNew) entry->second = glGetUniformLocation(_program, std::string(name).c_str());
    return entry->second;
}

void Program::Set(std::string_view name, float value) {
    glUniform1f(Location(name), value);
}

// Needs at least one value, because it takes the address of the first.
void Program::Set(std::string_view name, std::span<const Vec4> values) {
    glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
}

void Program::Set(std::string_view name, const glm::mat3& value) {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view name, const Mat4& value) {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

// The line directive restarts the count after the common part, so that errors name lines of the
// shader's own file. The text is read through _name, as the parameter has been moved from by then.
Shader::Shader(std::string name)
    : _name(std::move(name)),
      _source(ReadAsset("shaders/common.glsl") + "#line 1\n" + ReadAsset("shaders/" + _name + ".glsl")) {}

Program& Shader::Use(unsigned variant) {
    auto found = _variants.find(variant);
    if (found == _variants.end()) {
        // Built in place, since a Program cannot be copied. Map entries do not move, so references
        // returned earlier stay valid when variants are added.
        found = _variants.try_emplace(variant, _name, fmt::format("#define VARIANT {}\n{}", variant, _source)).first;
    }
    found->second.Use();
    return found->second;
}

}  // namespace engine::gl
