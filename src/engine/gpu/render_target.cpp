#include "engine/gpu/render_target.h"

#include <GLES3/gl3.h>

namespace cr {
namespace {

constexpr GLsizei SmoothingSamples = 4;  // what every OpenGL ES 3 device has

}  // namespace

RenderTarget::RenderTarget(Gpu& gpu, glm::ivec2 size, TargetKind kind)
    : _framebuffer(gpu, GpuName::Kind::Framebuffer), _size(size) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    if (kind == TargetKind::Scene) {
        _sampledColor = AttachBuffer(GL_RGBA8, GL_COLOR_ATTACHMENT0, SmoothingSamples);
        _sampledDepth = AttachBuffer(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, SmoothingSamples);
    } else {
        const bool depth = kind == TargetKind::ShadowMap;
        const PixelFormat format = depth                         ? PixelFormat::Depth
                                   : kind == TargetKind::Numbers ? PixelFormat::Uint4
                                                                 : PixelFormat::Rgba;
        _texture.emplace(gpu, size, TextureOptions{.Format = format});
        glFramebufferTexture2D(GL_FRAMEBUFFER, depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               _texture->Id(), 0);
        if (kind == TargetKind::Plain || kind == TargetKind::Layered) {
            _sampledDepth = AttachBuffer(GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT, 0);
        }
        if (kind == TargetKind::Layered) {
            _layer.emplace(gpu, size, TextureOptions{.Format = PixelFormat::Uint4});
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT1, GL_TEXTURE_2D, _layer->Id(), 0);
            constexpr GLenum outputs[] = {GL_COLOR_ATTACHMENT0, GL_COLOR_ATTACHMENT1};
            glDrawBuffers(2, outputs);
        }
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, previous);
    if (!complete) {
        throw GpuError("Cannot draw into a target of " + std::to_string(size.x) + " x " + std::to_string(size.y));
    }
}

RenderTarget RenderTarget::Window(Gpu& gpu) {
    return {GpuName::Window(gpu), gpu.WindowPixels()};
}

GpuName RenderTarget::AttachBuffer(unsigned format, unsigned attachment, int samples) const {
    GpuName buffer(_framebuffer.Owner(), GpuName::Kind::Renderbuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

void RenderTarget::Bind() const {
    _framebuffer.Owner().MakeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Clear(glm::vec4 color) const {
    Bind();
    _framebuffer.Owner().Apply({.Depth = DepthMode::TestAndWrite});
    if (_layer) {
        // An integer picture cannot be cleared with a colour.
        constexpr GLuint nothing[] = {0, 0, 0, 0};
        constexpr GLfloat far = 1;
        glClearBufferfv(GL_COLOR, 0, &color.r);
        glClearBufferuiv(GL_COLOR, 1, nothing);
        glClearBufferfv(GL_DEPTH, 0, &far);
    } else {
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    _framebuffer.Owner().Apply({});
}

void RenderTarget::CopyTo(const RenderTarget& destination) const {
    Blit(destination._framebuffer.Id(), destination._size);
}

void RenderTarget::CopyDepthTo(const RenderTarget& destination) const {
    Bind();
    // The software renderer copies depth only where it may be written.
    _framebuffer.Owner().Apply({.Depth = DepthMode::TestAndWrite});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._framebuffer.Id());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    destination.Bind();
}

void RenderTarget::CopyWithDepthTo(const RenderTarget& destination) const {
    Bind();
    _framebuffer.Owner().Apply({.Depth = DepthMode::TestAndWrite});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination._framebuffer.Id());
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT,
                      GL_NEAREST);
    destination.Bind();
    _framebuffer.Owner().Apply({});
}

void RenderTarget::CopyToWindow() const {
    Blit(0, _framebuffer.Owner().WindowPixels());
}

void RenderTarget::Blit(unsigned framebuffer, glm::ivec2 size) const {
    Bind();
    _framebuffer.Owner().Apply({});
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT,
                      size == _size ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

std::vector<glm::uvec4> RenderTarget::ReadNumbers() const {
    Bind();
    std::vector<glm::uvec4> pixels(static_cast<size_t>(_size.x * _size.y));
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA_INTEGER, GL_UNSIGNED_INT, pixels.data());
    return pixels;
}

Bitmap RenderTarget::Read() const {
    Bind();
    Bitmap bitmap(_size);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.Pixels.data());
    bitmap.FlipVertically();
    return bitmap;
}

}  // namespace cr
