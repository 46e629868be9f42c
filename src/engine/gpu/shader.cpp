#include "engine/gpu/shader.h"

#include <array>
#include <string>

#include <GLES3/gl3.h>

#include "engine/gpu/texture.h"

namespace cr {
namespace {

constexpr std::string_view ShaderPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n#line 1\n";

void AttachStage(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(ShaderPreamble).append(source);
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);  // lives on until the program goes
    if (!compiled) {
        throw GpuError(std::string("A shader does not compile: ") + log.data());
    }
}

}  // namespace

Shader::Shader(Gpu& gpu, std::string_view vertexSource, std::string_view fragmentSource)
    : _program(gpu, GpuName::Kind::Program) {
    AttachStage(_program.Id(), GL_VERTEX_SHADER, vertexSource);
    AttachStage(_program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program.Id());
    GLint linked = 0;
    glGetProgramiv(_program.Id(), GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 2048> log{};
        glGetProgramInfoLog(_program.Id(), log.size(), nullptr, log.data());
        throw GpuError(std::string("A shader does not link: ") + log.data());
    }
}

void Shader::Use() const {
    glUseProgram(_program.Id());
}

void Shader::Set(const char* name, int value) const {
    glUniform1i(Location(name), value);
}

void Shader::Set(const char* name, float value) const {
    glUniform1f(Location(name), value);
}

void Shader::Set(const char* name, glm::vec2 value) const {
    glUniform2fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, glm::vec3 value) const {
    glUniform3fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, glm::vec4 value) const {
    glUniform4fv(Location(name), 1, &value.x);
}

void Shader::Set(const char* name, const glm::mat3& value) const {
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(const char* name, const Texture& texture, int unit) const {
    texture.Bind(unit);
    Set(name, unit);
}

int Shader::Location(const char* name) const {
    return glGetUniformLocation(_program.Id(), name);
}

}  // namespace cr
