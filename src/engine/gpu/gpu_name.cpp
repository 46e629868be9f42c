#include "engine/gpu/gpu_name.h"

#include <GLES3/gl3.h>

namespace cr {

namespace {

// How each kind of name is made and freed. A program is made on its own; the rest come from their generators.
struct NameCalls {
    void (*Generate)(GLsizei, GLuint*);
    void (*Delete)(GLsizei, const GLuint*);
};

NameCalls CallsFor(GpuName::Kind kind) {
    switch (kind) {
        case GpuName::Kind::Buffer:
            return {glGenBuffers, glDeleteBuffers};
        case GpuName::Kind::VertexArray:
            return {glGenVertexArrays, glDeleteVertexArrays};
        case GpuName::Kind::Texture:
            return {glGenTextures, glDeleteTextures};
        case GpuName::Kind::Renderbuffer:
            return {glGenRenderbuffers, glDeleteRenderbuffers};
        case GpuName::Kind::Framebuffer:
            return {glGenFramebuffers, glDeleteFramebuffers};
        case GpuName::Kind::Program:
            break;
    }
    return {nullptr, nullptr};
}

}  // namespace

GpuName::GpuName(Gpu& gpu, Kind kind) : _gpu(gpu.shared_from_this()), _kind(kind) {
    gpu.MakeCurrent();
    if (kind == Kind::Program) {
        _id = glCreateProgram();
    } else {
        CallsFor(kind).Generate(1, &_id);
    }
}

GpuName GpuName::Window(Gpu& gpu) {
    GpuName name;
    name._gpu = gpu.shared_from_this();
    name._kind = Kind::Framebuffer;
    return name;
}

GpuName::~GpuName() {
    if (!_gpu || _id == 0) {
        return;
    }
    _gpu->MakeCurrent();
    if (_kind == Kind::Program) {
        glDeleteProgram(_id);
    } else {
        CallsFor(_kind).Delete(1, &_id);
    }
}

}  // namespace cr
