#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace cr {

class Texture;

// Every pixel of the canvas is picture x colour x rounded box x mask. Each vertex says all four, so that panels, text
// and icons need no change of state between them. Lengths are in pixels.
struct CanvasVertex {
    // Half the size of a box that cuts nothing away.
    static constexpr float Boundless = 1000;

    glm::vec2 Position{0};
    glm::vec2 Uv{0};
    glm::vec4 Tint{1};                              // premultiplied
    glm::vec4 Box{0, 0, Boundless, Boundless};      // the vertex from the box's centre, and half the box's size
    glm::vec4 Style{0, 1, 0, 0};                    // radius, width of the edge's blur, width of a ring or 0, greyness
    glm::vec4 MaskBox{0, 0, Boundless, Boundless};  // as Box
    glm::vec4 Mask{0};                              // the mask's uv, its radius, and how much its picture counts
};

// The side of a straight line that is kept.
struct HalfPlane {
    glm::vec2 Point{0};
    glm::vec2 Inward{0};
};

// A run of triangles that is drawn in one call.
struct CanvasBatch {
    const Texture* Picture = nullptr;
    const Texture* Mask = nullptr;
    size_t FirstIndex = 0;
    size_t IndexCount = 0;
    bool ReadsMask = false;  // some of its triangles take their cover from the mask's picture
};

// The triangles of one frame of the canvas, in drawing order.
class CanvasMesh {
public:
    // Adds what the cuts leave of a convex polygon. Clipping and fills are done here so that they split no batch.
    void Add(std::span<const CanvasVertex> polygon, std::span<const HalfPlane> cuts, const Texture* picture,
             const Texture* mask);
    void Clear();

    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<CanvasBatch>& Batches() const { return _batches; }

private:
    void Cut(const HalfPlane& plane);

    std::vector<CanvasVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
    std::vector<CanvasVertex> _polygon;
    std::vector<CanvasVertex> _remainder;
};

}  // namespace cr
