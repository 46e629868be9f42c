/*
 * Divides a picture into square tiles and works on whole tiles where asking every pixel would cost
 * too much. Boxes in clip space, from -1 to 1, are turned into ranges of tiles, marked in a mask,
 * and given back as merged rectangles that can be drawn as triangles. Depths measured for each
 * tile tell whether a box is hidden, and let a tile be placed in another view to mark it if it
 * lies behind something there. Reset must come before marking, and Measure before asking about
 * depths. A mask filled from measured depths needs the same picture and tile size, as tiles are
 * passed between the two by number.
 */
#include "engine/render/drawing/tile_mask.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace cr {

void TileMask::Reset(glm::ivec2 pictureSize, int tileSize) {
    _pictureSize = pictureSize;
    _tileSize = tileSize;
    // Rounded up, so that a cut-off tile at the edge still counts: 1022 pixels in tiles of 4 give
    // 256, the last only 2 pixels wide.
    _tiles = (pictureSize + tileSize - 1) / tileSize;
    _isCovered.assign(static_cast<size_t>(_tiles.x * _tiles.y), 0);
    _covered = 0;
}

std::pair<glm::ivec2, glm::ivec2> TileMask::TilesOf(const ScreenBox& box) const {
    // Scaled by the picture's size and not by the count of tiles, as the last tile may be cut off.
    // At 800 pixels and tiles of 4, a box from -0.995 to -0.985 spans 0.5 to 1.5, so it touches
    // tiles 0 and 1.
    const glm::vec2 toTiles = glm::vec2(_pictureSize) / (2.0f * static_cast<float>(_tileSize));
    // Both ends may reach the count itself, one past the last tile, so a box wholly outside gives
    // an empty range and not an edge tile.
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor((box.Min + 1.0f) * toTiles)), glm::ivec2(0), _tiles);
    const glm::ivec2 end = glm::clamp(glm::ivec2(glm::ceil((box.Max + 1.0f) * toTiles)), glm::ivec2(0), _tiles);
    return {first, end};
}

void TileMask::Cover(const ScreenBox& box) {
    if (box.IsEmpty()) {
        return;
    }
    const auto [first, end] = TilesOf(box);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            char& tile = _isCovered[static_cast<size_t>(y * _tiles.x + x)];
            // Counted only on its first cover, so overlapping boxes leave the number of distinct
            // tiles.
            _covered += tile == 0;
            tile = 1;
        }
    }
}

// The tile must lie within the grid, as its place is not checked here.
void TileMask::CoverTile(glm::ivec2 tile) {
    char& covered = _isCovered[static_cast<size_t>(tile.y * _tiles.x + tile.x)];
    _covered += covered == 0;
    covered = 1;
}

ScreenBox TileMask::BoxOf(glm::ivec2 first, glm::ivec2 end) const {
    const glm::vec2 toClip = 2.0f / glm::vec2(_pictureSize);
    const glm::ivec2 low = first * _tileSize;
    // The last tile may hang over the picture; cut there, its far edge lands on 1.
    const glm::ivec2 high = glm::min(end * _tileSize, _pictureSize);
    return {glm::vec2(low) * toClip - 1.0f, glm::vec2(high) * toClip - 1.0f};
}

// Rows 0 and 1 that both cover tiles 2 to 4 make one rectangle; if row 2 covers 2 to 5, its run
// differs and starts another.
const std::vector<ScreenBox>& TileMask::Rectangles() {
    _rectangles.clear();
    _open.clear();
    _openRectangles.clear();
    std::vector<glm::ivec2> runs;
    std::vector<size_t> runRectangles;
    for (int y = 0; y < _tiles.y; ++y) {
        runs.clear();
        runRectangles.clear();
        const auto row = _isCovered.begin() + y * _tiles.x;
        for (int x = 0; x < _tiles.x;) {
            if (row[x] == 0) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < _tiles.x && row[x] != 0) {
                ++x;
            }
            // Both numbers are columns, the first tile and the one past the last, so `run.y` below
            // is no row.
            runs.emplace_back(start, x);
        }
        // A run that the row below had too grows that rectangle upwards.
        for (const glm::ivec2 run : runs) {
            const auto below = std::ranges::find(_open, run);
            if (below != _open.end()) {
                // Kept as an index, since adding rectangles may move them in memory.
                const size_t index = _openRectangles[static_cast<size_t>(below - _open.begin())];
                _rectangles[index].Max.y = BoxOf({run.x, y}, {run.y, y + 1}).Max.y;
                runRectangles.push_back(index);
            } else {
                runRectangles.push_back(_rectangles.size());
                _rectangles.push_back(BoxOf({run.x, y}, {run.y, y + 1}));
            }
        }
        // Only runs of this row can be grown by the next, so a gap of one row ends a rectangle.
        // The two lists stay in step, entry for entry.
        std::swap(_open, runs);
        std::swap(_openRectangles, runRectangles);
    }
    return _rectangles;
}

void TileDepths::Measure(glm::ivec2 pictureSize, int tileSize, std::span<const glm::vec3> tiles) {
    _pictureSize = pictureSize;
    _tileSize = tileSize;
    _tiles = (pictureSize + tileSize - 1) / tileSize;
    _depths.resize(tiles.size());
    _farthestShown.resize(tiles.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        _depths[i] = glm::vec2(tiles[i]);
        _farthestShown[i] = tiles[i].z;
    }
}

bool TileDepths::Hides(const ScreenBox& box, float depth) const {
    const glm::vec2 toTiles = glm::vec2(_pictureSize) / (2.0f * static_cast<float>(_tileSize));
    const glm::ivec2 first = glm::clamp(glm::ivec2(glm::floor((box.Min + 1.0f) * toTiles)), glm::ivec2(0), _tiles);
    const glm::ivec2 end = glm::clamp(glm::ivec2(glm::ceil((box.Max + 1.0f) * toTiles)), glm::ivec2(0), _tiles);
    // A face just as far as what the picture shows is drawn over it.
    const float ahead = depth - 1e-4f;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) {
            // One tile that shows something as far away is enough to say no. For a depth of 0.5, a
            // tile reaching 0.49995 does not hide it, one reaching 0.49 does.
            if (_farthestShown[static_cast<size_t>(y * _tiles.x + x)] >= ahead) {
                return false;
            }
        }
    }
    // With no tiles in range the loops test nothing, and such a box does not count as hidden.
    return first.x < end.x && first.y < end.y;
}

void TileDepths::CoverWhereSeen(TileMask& mask, const glm::mat4& clipToOther, std::span<const DepthBox> boxes,
                                float depthReach) {
    // The other view in cells, each a little larger than a tile as it is seen there, and in blocks of cells, so that a
    // tile that reaches across many cells asks few.
    constexpr int Cells = 256;
    constexpr int Block = 8;
    constexpr int Blocks = Cells / Block;
    // Clip 0 falls in cell 128, and 1 would give 256 and is held at 255. What lies outside the
    // view is gathered in its edge cells, for boxes and tiles alike.
    const auto cellOf = [](float clip) { return std::clamp(static_cast<int>((clip + 1) * Cells / 2), 0, Cells - 1); };
    _nearest.assign(static_cast<size_t>(Cells * Cells), std::numeric_limits<float>::max());
    _blockNearest.assign(static_cast<size_t>(Blocks * Blocks), std::numeric_limits<float>::max());
    // What all the boxes cover, by which most tiles are passed over at once.
    glm::ivec2 lowest(Cells);
    glm::ivec2 highest(-1);
    float nearestOfAll = std::numeric_limits<float>::max();
    for (const DepthBox& box : boxes) {
        if (box.Box.IsEmpty()) {
            continue;
        }
        const glm::ivec2 first(cellOf(box.Box.Min.x), cellOf(box.Box.Min.y));
        // Cell ranges include their last cell, unlike the tile ranges.
        const glm::ivec2 last(cellOf(box.Box.Max.x), cellOf(box.Box.Max.y));
        const float near = box.Nearest - depthReach;
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                float& nearest = _nearest[static_cast<size_t>(y * Cells + x)];
                nearest = std::min(nearest, near);
            }
        }
        // A block holds the minimum over its cells, so one that is not near enough rules them all
        // out.
        for (int y = first.y / Block; y <= last.y / Block; ++y) {
            for (int x = first.x / Block; x <= last.x / Block; ++x) {
                float& nearest = _blockNearest[static_cast<size_t>(y * Blocks + x)];
                nearest = std::min(nearest, near);
            }
        }
        lowest = glm::min(lowest, first);
        highest = glm::max(highest, last);
        nearestOfAll = std::min(nearestOfAll, near);
    }
    // Still -1 when there was no box or all were empty, so nothing can be covered.
    if (highest.x < 0) {
        return;
    }
    const auto isBehindABox = [&](glm::ivec2 first, glm::ivec2 last, float farthest) {
        for (int by = first.y / Block; by <= last.y / Block; ++by) {
            for (int bx = first.x / Block; bx <= last.x / Block; ++bx) {
                if (_blockNearest[static_cast<size_t>(by * Blocks + bx)] >= farthest) {
                    continue;
                }
                // The block's minimum may come from a cell outside the range, so only the shared
                // cells are asked: for cells 10 to 20, block 1 gives 10 to 15 and block 2 gives 16
                // to 20.
                const glm::ivec2 from = glm::max(first, glm::ivec2(bx, by) * Block);
                const glm::ivec2 to = glm::min(last, glm::ivec2(bx, by) * Block + Block - 1);
                for (int y = from.y; y <= to.y; ++y) {
                    for (int x = from.x; x <= to.x; ++x) {
                        if (_nearest[static_cast<size_t>(y * Cells + x)] < farthest) {
                            return true;
                        }
                    }
                }
            }
        }
        return false;
    };
    // A tile's place in the other view is a sum of its column's, its row's and its depth's share, as the view is
    // orthographic; so is how far it reaches there.
    const glm::mat3 turn(clipToOther);
    const glm::vec3 moved(clipToOther[3]);
    // Without signs, the half sizes add up to the full reach whichever way the axes turn.
    const glm::mat3 reach(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    const glm::vec2 toClip = 2.0f / glm::vec2(_pictureSize);
    const auto lowOf = [&](int tile, int axis) { return static_cast<float>(tile * _tileSize) * toClip[axis] - 1.0f; };
    const auto highOf = [&](int tile, int axis) {
        return static_cast<float>(std::min((tile + 1) * _tileSize, _pictureSize[axis])) * toClip[axis] - 1.0f;
    };
    for (int y = 0; y < _tiles.y; ++y) {
        const float middleY = (lowOf(y, 1) + highOf(y, 1)) / 2.0f;
        const float halfY = (highOf(y, 1) - lowOf(y, 1)) / 2.0f;
        const glm::vec3 rowCenter = moved + turn[1] * middleY;
        const glm::vec3 rowReach = reach[1] * halfY;
        for (int x = 0; x < _tiles.x; ++x) {
            const glm::vec2 depth = _depths[static_cast<size_t>(y * _tiles.x + x)];
            // No pixel of the tile counts, so it has no place to look up.
            if (depth.x > depth.y) {
                continue;
            }
            const float middleX = (lowOf(x, 0) + highOf(x, 0)) / 2.0f;
            const float halfX = (highOf(x, 0) - lowOf(x, 0)) / 2.0f;
            // Depths from 0 to 1 become -1 to 1 in clip space, where the middle is near + far - 1
            // and the half size far - near: 0.4 and 0.6 give 0 and 0.2.
            const glm::vec3 center = rowCenter + turn[0] * middleX + turn[2] * (depth.x + depth.y - 1);
            const glm::vec3 extent = rowReach + reach[0] * halfX + reach[2] * (depth.y - depth.x);
            const glm::ivec2 first(cellOf(center.x - extent.x), cellOf(center.y - extent.y));
            const glm::ivec2 last(cellOf(center.x + extent.x), cellOf(center.y + extent.y));
            const float farthest = center.z + extent.z;
            // Passes over only tiles that the full search would also leave uncovered.
            if (farthest <= nearestOfAll || last.x < lowest.x || first.x > highest.x || last.y < lowest.y ||
                first.y > highest.y) {
                continue;
            }
            if (isBehindABox(first, last, farthest)) {
                mask.CoverTile({x, y});
            }
        }
    }
}

ScreenQuads::ScreenQuads(Gpu& gpu) : _mesh(gpu, sizeof(glm::vec2), {{2, AttributeType::Float, 0}}) {}

void ScreenQuads::Draw(std::span<const ScreenBox> rectangles) {
    if (rectangles.empty()) {
        return;
    }
    _corners.clear();
    _triangles.clear();
    for (const ScreenBox& box : rectangles) {
        // Indices count on from the corners already added: the second box starts at 4 and gives 4,
        // 5, 6 and 4, 6, 7, two triangles sharing the diagonal from Min to Max.
        const auto first = static_cast<uint32_t>(_corners.size());
        _corners.insert(_corners.end(), {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}});
        _triangles.insert(_triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _mesh.Upload(_corners, _triangles);
    _mesh.Draw();
}

}  // namespace cr
