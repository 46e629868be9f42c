#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

struct SDL_Window;

namespace cr {

// There is no display or no OpenGL ES 3, or a shader or a target was refused.
class GpuError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class BlendMode {
    Opaque,
    Alpha,          // the shader writes straight alpha
    Premultiplied,  // the shader writes colour times alpha; an alpha of 0 adds light
    Multiply,
    Subtract,  // takes the shader's colour from what is there
};

enum class DepthMode {
    Off,
    Test,
    TestAndWrite,
    Overwrite,  // writes whatever is there
};
enum class CullMode { Off, Back, Front };

// The fixed-function switches of the draws that follow.
struct DrawState {
    BlendMode Blend = BlendMode::Opaque;
    DepthMode Depth = DepthMode::Off;
    CullMode Cull = CullMode::Off;
    bool WriteColor = true;
    std::optional<glm::ivec4> Scissor{};  // x, y, width and height in pixels from the bottom left
};

struct DrawStats {
    int DrawCalls = 0;
    int Triangles = 0;
};

// An OpenGL ES 3 context and the window it belongs to. Everything made on it keeps it alive.
class Gpu : public std::enable_shared_from_this<Gpu> {
public:
    // Draws into render targets only, and needs no display. Both throw GpuError.
    static std::shared_ptr<Gpu> CreateOffscreen();
    static std::shared_ptr<Gpu> CreateWindowed(const std::string& title, glm::ivec2 size);

    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    // Several contexts can live in one process: call this before a run of drawing.
    void MakeCurrent() const;
    void Apply(const DrawState& state) const;
    // True when the processor does the drawing.
    bool IsSoftware() const;

    // The window; its size is in pixels, which on a dense screen are more than its points.
    SDL_Window* NativeWindow() const { return _window; }
    glm::ivec2 WindowPixels() const;
    void Present() const;
    // Waits until everything asked of the GPU so far is drawn.
    void Finish() const;
    // Lets the GPU start on everything asked of it so far, and returns at once.
    void Flush() const;

    // Counts every draw since it was last reset.
    DrawStats Stats;

private:
    Gpu(const std::string& title, glm::ivec2 size, bool visible);
    void Release();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};

}  // namespace cr
