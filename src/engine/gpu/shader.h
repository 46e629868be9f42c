#pragma once

#include <string_view>

#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>

#include "engine/gpu/gpu_name.h"

namespace cr {

class Texture;

// A linked GLSL ES 3.00 program. The sources leave out the version and precision lines, and give each vertex input
// a `layout(location = N)` in the order of the mesh's attributes. Throws GpuError with the compiler's message.
class Shader {
public:
    Shader(Gpu& gpu, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // Uniforms of the shader in use. A name that the program does not have is ignored.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, glm::vec2 value) const;
    void Set(const char* name, glm::vec3 value) const;
    void Set(const char* name, glm::vec4 value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, const Texture& texture, int unit) const;

private:
    int Location(const char* name) const;

    GpuName _program;
};

}  // namespace cr
