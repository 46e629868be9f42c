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
    bool Touches(const ScreenBox& box) const;
    bool IsEmpty() const { return _covered == 0; }

    // The covered tiles, or the others, as rectangles that do not overlap: each row's runs, joined with the same runs
    // of the rows above. They last until the next call.
    const std::vector<ScreenBox>& Rectangles(bool covered = true);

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
