#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/gpu/gpu_mesh.h"
#include "engine/render/drawing/draw_list.h"

namespace cr {

// The tiles of a picture that a number of boxes touch, so that a picture can be drawn again where it changed without
// drawing any pixel twice, however many of the boxes overlap.
class TileMask {
public:
    // Empties it, for a picture of a size in pixels.
    void Reset(glm::ivec2 pictureSize, int tileSize);

    void Cover(const ScreenBox& box);
    void CoverTile(glm::ivec2 tile);
    bool IsEmpty() const { return _covered == 0; }

    // The covered tiles as rectangles that do not overlap: each row's runs, joined with the same runs of the rows
    // above. They last until the next call.
    const std::vector<ScreenBox>& Rectangles();

private:
    // The tiles that a box touches, from the first to past the last.
    std::pair<glm::ivec2, glm::ivec2> TilesOf(const ScreenBox& box) const;
    ScreenBox BoxOf(glm::ivec2 first, glm::ivec2 end) const;

    glm::ivec2 _pictureSize{0};
    int _tileSize = 1;
    glm::ivec2 _tiles{0};
    std::vector<char> _isCovered;
    int _covered = 0;
    std::vector<ScreenBox> _rectangles;
    std::vector<glm::ivec2> _open;  // the runs of the last row, first and past the last tile
    std::vector<size_t> _openRectangles;
};

// A box in another view, and how near there the nearest of what it holds lies, from -1 to 1.
struct DepthBox {
    ScreenBox Box;
    float Nearest;
};

// How near and how far lies what each tile of a picture shows, so that where a tile lies in another view is known.
class TileDepths {
public:
    // For each tile, by rows from the bottom, with depths from 0 near to 1 far: the nearest and the farthest of the
    // pixels that count (the nearest past the farthest where none does), and the farthest of all that it shows, 1
    // where it shows nothing.
    void Measure(glm::ivec2 pictureSize, int tileSize, std::span<const glm::vec3> tiles);
    // Whether all that the picture shows in the box lies nearer than a depth.
    bool Hides(const ScreenBox& box, float depth) const;
    // Covers the tiles of the same picture whose place, seen through `clipToOther` (an orthographic one), meets one of
    // the boxes of the other view behind the nearest of what the box holds, less `depthReach`.
    void CoverWhereSeen(TileMask& mask, const glm::mat4& clipToOther, std::span<const DepthBox> boxes,
                        float depthReach);

private:
    glm::ivec2 _pictureSize{0};
    int _tileSize = 1;
    glm::ivec2 _tiles{0};
    std::vector<glm::vec2> _depths;  // the nearest and the farthest, or the nearest past the farthest for none
    std::vector<float> _farthestShown;
    // The nearest that the boxes hold in each cell of the other view.
    std::vector<float> _nearest;
    std::vector<float> _blockNearest;
};

// Rectangles of the bound target, drawn in one draw with the shader in use; its vertex shader takes the corners from
// -1 to 1 at location 0.
class ScreenQuads {
public:
    explicit ScreenQuads(Gpu& gpu);

    void Draw(std::span<const ScreenBox> rectangles);

private:
    GpuMesh _mesh;
    std::vector<glm::vec2> _corners;
    std::vector<uint32_t> _triangles;
};

}  // namespace cr
