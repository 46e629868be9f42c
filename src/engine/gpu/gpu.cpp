#include "engine/gpu/gpu.h"

#include <algorithm>
#include <string_view>

#include <GLES3/gl3.h>
#include <SDL.h>

namespace cr {
namespace {

void StartVideo(bool visible) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!visible) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        throw GpuError(std::string("no display was found (") + SDL_GetError() + ")");
    }
    // With no display SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (visible && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GpuError("no display was found");
    }
}

void SetCapability(GLenum capability, bool on) {
    (on ? glEnable : glDisable)(capability);
}

}  // namespace

std::shared_ptr<Gpu> Gpu::CreateOffscreen() {
    return std::shared_ptr<Gpu>(new Gpu("", {16, 16}, false));
}

std::shared_ptr<Gpu> Gpu::CreateWindowed(const std::string& title, glm::ivec2 size) {
    return std::shared_ptr<Gpu>(new Gpu(title, size, true));
}

Gpu::Gpu(const std::string& title, glm::ivec2 size, bool visible) {
    // Mesa's software renderer starts a thread for each core. Past five a frame of the city hardly draws faster,
    // and the threads only take the machine from the game's own thread and the rest of the player's work. A value
    // set outside wins.
    setenv("LP_NUM_THREADS", "5", 0);
    StartVideo(visible);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = visible ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               SDL_WINDOW_OPENGL | flags);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context) {
        const std::string reason = SDL_GetError();
        Release();
        throw GpuError("OpenGL ES 3 is not available (" + reason + ")");
    }
    if (visible) {
        SDL_GL_SetSwapInterval(1);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDepthFunc(GL_LEQUAL);
}

Gpu::~Gpu() {
    Release();
}

void Gpu::Release() {
    if (_context) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Gpu::MakeCurrent() const {
    if (SDL_GL_GetCurrentContext() != _context) {
        SDL_GL_MakeCurrent(_window, _context);
    }
}

void Gpu::Apply(const DrawState& state) const {
    SetCapability(GL_BLEND, state.Blend != BlendMode::Opaque);
    glBlendEquation(state.Blend == BlendMode::Subtract ? GL_FUNC_REVERSE_SUBTRACT : GL_FUNC_ADD);
    if (state.Blend == BlendMode::Multiply) {
        glBlendFunc(GL_ZERO, GL_SRC_COLOR);
    } else if (state.Blend == BlendMode::Subtract) {
        glBlendFunc(GL_ONE, GL_ONE);
    } else {
        const GLenum source = state.Blend == BlendMode::Alpha ? GL_SRC_ALPHA : GL_ONE;
        glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    SetCapability(GL_DEPTH_TEST, state.Depth != DepthMode::Off);
    glDepthMask(state.Depth != DepthMode::Off && state.Depth != DepthMode::Test);
    glDepthFunc(state.Depth == DepthMode::Overwrite ? GL_ALWAYS : GL_LEQUAL);
    SetCapability(GL_CULL_FACE, state.Cull != CullMode::Off);
    glCullFace(state.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    glColorMask(state.WriteColor, state.WriteColor, state.WriteColor, state.WriteColor);
    SetCapability(GL_SCISSOR_TEST, state.Scissor.has_value());
    if (state.Scissor) {
        glScissor(state.Scissor->x, state.Scissor->y, std::max(state.Scissor->z, 0), std::max(state.Scissor->w, 0));
    }
}

bool Gpu::IsSoftware() const {
    MakeCurrent();
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

glm::ivec2 Gpu::WindowPixels() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Gpu::Present() const {
    SDL_GL_SwapWindow(_window);
}

void Gpu::Finish() const {
    MakeCurrent();
    glFinish();
}

void Gpu::Flush() const {
    MakeCurrent();
    glFlush();
}

}  // namespace cr

// Read by the leak checker. The software driver never frees a few blocks, and is unloaded by the time of the check.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}
