#include "engine/gpu/gpu_name.h"

#include <GLES3/gl3.h>

namespace cr {

GpuName::GpuName(Gpu& gpu, Kind kind) : _gpu(gpu.shared_from_this()), _kind(kind) {
    gpu.MakeCurrent();
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &_id);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &_id);
            break;
        case Kind::Texture:
            glGenTextures(1, &_id);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &_id);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_id);
            break;
        case Kind::Program:
            _id = glCreateProgram();
            break;
    }
}

GpuName::~GpuName() {
    if (!_gpu) {
        return;
    }
    _gpu->MakeCurrent();
    switch (_kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &_id);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &_id);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &_id);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &_id);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &_id);
            break;
        case Kind::Program:
            glDeleteProgram(_id);
            break;
    }
}

}  // namespace cr
