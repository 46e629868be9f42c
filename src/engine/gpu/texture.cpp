#include "engine/gpu/texture.h"

#include <array>

#include <GLES3/gl3.h>

namespace cr {
namespace {

struct GlPixelFormat {
    GLint Internal;
    GLenum Channels;
    GLenum Type;
};

GlPixelFormat ToGl(PixelFormat format) {
    constexpr std::array<GlPixelFormat, 5> formats{{{GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE},
                                                    {GL_R8, GL_RED, GL_UNSIGNED_BYTE},
                                                    {GL_RGBA32F, GL_RGBA, GL_FLOAT},
                                                    {GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT},
                                                    {GL_RGBA32UI, GL_RGBA_INTEGER, GL_UNSIGNED_INT}}};
    return formats[static_cast<size_t>(format)];
}

}  // namespace

Texture::Texture(Gpu& gpu, glm::ivec2 size, TextureOptions options, const void* pixels)
    : _texture(gpu, GpuName::Kind::Texture), _size(size), _options(options) {
    Bind(0);
    const GlPixelFormat format = ToGl(options.Format);
    glTexImage2D(GL_TEXTURE_2D, 0, format.Internal, size.x, size.y, 0, format.Channels, format.Type, pixels);
    const bool isFilterable = options.Format != PixelFormat::RgbaFloat && options.Format != PixelFormat::Uint4;
    const GLint filter = options.Smooth && isFilterable ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.Mipmaps ? GL_LINEAR_MIPMAP_LINEAR : filter);
    const GLint wrap = options.Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    if (options.Format == PixelFormat::Depth) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
    if (options.Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::Update(glm::ivec2 corner, glm::ivec2 size, const void* pixels) {
    _texture.Owner().MakeCurrent();
    Bind(0);
    const GlPixelFormat format = ToGl(_options.Format);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, size.x, size.y, format.Channels, format.Type, pixels);
    if (_options.Mipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _texture.Id());
}

}  // namespace cr
