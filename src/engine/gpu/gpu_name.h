#pragma once

#include <memory>
#include <utility>

#include "engine/gpu/gpu.h"

namespace cr {

// Owns one OpenGL object, and deletes it on the context that made it.
class GpuName {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GpuName() = default;
    GpuName(Gpu& gpu, Kind kind);
    // The framebuffer of the context's window, which nothing deletes.
    static GpuName Window(Gpu& gpu);
    GpuName(GpuName&& other) noexcept { Swap(other); }
    GpuName& operator=(GpuName&& other) noexcept {
        Swap(other);
        return *this;
    }
    ~GpuName();

    unsigned Id() const { return _id; }
    Gpu& Owner() const { return *_gpu; }

private:
    void Swap(GpuName& other) {
        std::swap(_gpu, other._gpu);
        std::swap(_kind, other._kind);
        std::swap(_id, other._id);
    }

    std::shared_ptr<Gpu> _gpu;
    Kind _kind = Kind::Buffer;
    unsigned _id = 0;
};

}  // namespace cr
