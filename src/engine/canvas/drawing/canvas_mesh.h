#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/math.h"

namespace cr {

class Texture;

// Every pixel of the canvas is picture x colour x rounded box x mask. Each vertex says all four, so that panels, text
// and icons share one layout of vertices and one buffer. Lengths are in pixels.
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

// What the shader has to work out for each pixel of a polygon. The processor pays for each of these on every pixel
// that a run of triangles covers, so a run is drawn by a shader that does only what its polygons ask for. A shader
// that does more draws the same pixels: what a polygon does not use comes out as exactly 1 (or nothing added).
namespace CanvasFeature {
enum : uint8_t {
    Picture = 1 << 0,      // reads the picture; without it, the colour alone
    Box = 1 << 1,          // cut to a rounded box (or the band along its edge), with a soft edge
    MaskBox = 1 << 2,      // cut to a mask's rounded rectangle
    MaskPicture = 1 << 3,  // takes its cover from a mask's picture
    Grey = 1 << 4,         // drained of colour
    Blend = 1 << 5,        // lets what is behind show through; an opaque polygon just covers it
};
}
using CanvasFeatures = uint8_t;
constexpr CanvasFeatures AllCanvasFeatures = (1 << 6) - 1;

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
    CanvasFeatures Features = 0;
};

// The triangles of one frame of the canvas, in runs that draw the same pixels as drawing the polygons in the order
// they were added would. What an opaque rectangle added later covers wholly is left out.
class CanvasMesh {
public:
    // Adds what the cuts leave of a convex polygon. Clipping and fills are done here so that they split no batch.
    // Polygons that need some of the features have them in `features`; Blend is added unless the polygon is opaque.
    void Add(std::span<const CanvasVertex> polygon, std::span<const HalfPlane> cuts, const Texture* picture,
             const Texture* mask, CanvasFeatures features);
    void Clear();
    // Lays the runs out in drawing order; call it once all is added, before reading the indices and batches.
    void Finish();

    // Off, every polygon is drawn by the shader that does everything, in the order it was added, and none is left out.
    void SetSpecialised(bool specialised) { _specialised = specialised; }
    bool IsSpecialised() const { return _specialised; }

    const std::vector<CanvasVertex>& Vertices() const { return _vertices; }
    const std::vector<uint32_t>& Indices() const { return _indices; }
    const std::vector<CanvasBatch>& Batches() const { return _batches; }

private:
    // Polygons that one shader draws. A polygon may join an earlier run than the last one when it covers nothing of
    // what the runs after that one draw, since then the order between them cannot show.
    struct Placed {
        Rect Bounds;               // in pixels
        uint32_t FirstVertex = 0;  // also the order in which polygons were added
        uint32_t VertexCount = 0;
        bool IsLargeRectangle = false;  // upright, and large enough to be worth cutting around what covers it
    };
    struct Run {
        const Texture* Picture = nullptr;
        const Texture* Mask = nullptr;
        CanvasFeatures Features = 0;
        std::vector<Placed> Polygons;
        Rect Bounds;
    };

    void Cut(const HalfPlane& plane);
    Run& RunFor(const Placed& polygon, float pixels, const Texture* picture, const Texture* mask,
                CanvasFeatures features);
    bool Overlap(const Placed& one, const Placed& other) const;
    bool IsHidden(const Placed& polygon) const;
    void AddIndices(const Placed& polygon);
    void AddUncovered(const Placed& rectangle);

    std::vector<CanvasVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<CanvasBatch> _batches;
    std::vector<Run> _runs;  // kept from frame to frame with their room, the first _runCount in use
    size_t _runCount = 0;
    std::vector<Placed> _covers;  // large opaque rectangles
    std::vector<CanvasVertex> _polygon;
    std::vector<CanvasVertex> _remainder;
    std::vector<Rect> _pieces;
    std::vector<Rect> _cutPieces;
    bool _specialised = true;
};

}  // namespace cr
