#include "engine/gpu/gpu_mesh.h"

#include <GLES3/gl3.h>

namespace cr {

GpuMesh::GpuMesh(Gpu& gpu, size_t vertexSize, std::initializer_list<VertexAttribute> attributes)
    : _layout(gpu, GpuName::Kind::VertexArray),
      _vertices(gpu, GpuName::Kind::Buffer),
      _indices(gpu, GpuName::Kind::Buffer) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.Id());
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        const bool bytes = attribute.Type == AttributeType::UnitByte;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.Components, bytes ? GL_UNSIGNED_BYTE : GL_FLOAT, bytes,
                              static_cast<GLsizei>(vertexSize), reinterpret_cast<const void*>(attribute.Offset));
    }
}

void GpuMesh::UploadBytes(std::span<const std::byte> vertices, std::span<const uint32_t> indices) {
    glBindVertexArray(_layout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    _indexCount = indices.size();
}

void GpuMesh::UploadIndices(std::span<const uint32_t> indices) {
    glBindVertexArray(_layout.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
    _indexCount = indices.size();
}

void GpuMesh::Draw(size_t firstIndex, size_t indexCount) const {
    if (indexCount == 0) {
        return;
    }
    glBindVertexArray(_layout.Id());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
    DrawStats& stats = _layout.Owner().Stats;
    ++stats.DrawCalls;
    stats.Triangles += static_cast<int>(indexCount / 3);
}

}  // namespace cr
