#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/gpu/gpu_name.h"

namespace cr {

enum class AttributeType {
    Float,
    UnitByte,  // a byte, read as 0 to 1
};

struct VertexAttribute {
    int Components;
    AttributeType Type;
    size_t Offset;
};

// Vertices and triangle indices on the GPU; they can be replaced every frame.
class GpuMesh {
public:
    // The attributes take the shader's locations 0, 1, 2 and so on.
    GpuMesh(Gpu& gpu, size_t vertexSize, std::initializer_list<VertexAttribute> attributes);

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    // Keeps the vertices and replaces only the triangles.
    void UploadIndices(std::span<const uint32_t> indices);

    // One draw call with the shader in use, into the bound target.
    void Draw(size_t firstIndex, size_t indexCount) const;
    void Draw() const { Draw(0, _indexCount); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices);

    GpuName _layout;
    GpuName _vertices;
    GpuName _indices;
    size_t _indexCount = 0;
};

}  // namespace cr
