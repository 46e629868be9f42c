#pragma once

#include <glm/vec2.hpp>

#include "engine/gpu/gpu_name.h"

namespace cr {

enum class PixelFormat {
    Rgba,       // four bytes
    Red,        // one byte, read as .r
    RgbaFloat,  // four floats, for texelFetch
    Depth,      // for sampler2DShadow
    Uint4,      // four 32-bit unsigned integers, for texelFetch of a usampler2D
};

struct TextureOptions {
    PixelFormat Format = PixelFormat::Rgba;
    bool Smooth = true;
    bool Repeat = false;
    bool Mipmaps = false;  // made anew by every Update
};

// A picture on the GPU. The first row of the pixels given to it lies at v = 0.
class Texture {
public:
    // With no pixels the content is undefined until it is updated or drawn into.
    Texture(Gpu& gpu, glm::ivec2 size, TextureOptions options = {}, const void* pixels = nullptr);

    // Replaces a rectangle with tightly packed pixels.
    void Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels);
    void Bind(int unit) const;

    glm::ivec2 Size() const { return _size; }
    unsigned Id() const { return _texture.Id(); }

private:
    GpuName _texture;
    glm::ivec2 _size;
    TextureOptions _options;
};

}  // namespace cr
