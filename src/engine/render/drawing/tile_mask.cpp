#include "engine/render/drawing/tile_mask.h"

#include <algorithm>

#include <glm/glm.hpp>

namespace cr {

void TileMask::Reset(glm::ivec2 pictureSize, int tileSize) {
    _pictureSize = pictureSize;
    _tileSize = tileSize;
    _tiles = (pictureSize + tileSize - 1) / tileSize;
    _isCovered.assign(static_cast<size_t>(_tiles.x * _tiles.y), 0);
    _covered = 0;
}

std::pair<glm::ivec2, glm::ivec2> TileMask::TilesOf(const ScreenBox& box) const {
    const glm::vec2 toTiles = glm::vec2(_pictureSize) / (2.0f * static_cast<float>(_tileSize));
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
            _covered += tile == 0;
            tile = 1;
        }
    }
}

void TileMask::CoverTile(glm::ivec2 tile) {
    char& covered = _isCovered[static_cast<size_t>(tile.y * _tiles.x + tile.x)];
    _covered += covered == 0;
    covered = 1;
}

ScreenBox TileMask::BoxOf(glm::ivec2 first, glm::ivec2 end) const {
    const glm::vec2 toClip = 2.0f / glm::vec2(_pictureSize);
    const glm::ivec2 low = first * _tileSize;
    const glm::ivec2 high = glm::min(end * _tileSize, _pictureSize);
    return {glm::vec2(low) * toClip - 1.0f, glm::vec2(high) * toClip - 1.0f};
}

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
            runs.emplace_back(start, x);
        }
        // A run that the row below had too grows that rectangle upwards.
        for (const glm::ivec2 run : runs) {
            const auto below = std::ranges::find(_open, run);
            if (below != _open.end()) {
                const size_t index = _openRectangles[static_cast<size_t>(below - _open.begin())];
                _rectangles[index].Max.y = BoxOf({run.x, y}, {run.y, y + 1}).Max.y;
                runRectangles.push_back(index);
            } else {
                runRectangles.push_back(_rectangles.size());
                _rectangles.push_back(BoxOf({run.x, y}, {run.y, y + 1}));
            }
        }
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
            if (_farthestShown[static_cast<size_t>(y * _tiles.x + x)] >= ahead) {
                return false;
            }
        }
    }
    return first.x < end.x && first.y < end.y;
}

void TileDepths::CoverWhereSeen(TileMask& mask, const glm::mat4& clipToOther, std::span<const DepthBox> boxes,
                                float depthReach) {
    // The other view in cells, each a little larger than a tile as it is seen there.
    constexpr int Cells = 256;
    const auto cellOf = [](float clip) { return std::clamp(static_cast<int>((clip + 1) * Cells / 2), 0, Cells - 1); };
    _nearest.assign(static_cast<size_t>(Cells * Cells), std::numeric_limits<float>::max());
    for (const DepthBox& box : boxes) {
        if (box.Box.IsEmpty()) {
            continue;
        }
        for (int y = cellOf(box.Box.Min.y); y <= cellOf(box.Box.Max.y); ++y) {
            for (int x = cellOf(box.Box.Min.x); x <= cellOf(box.Box.Max.x); ++x) {
                float& nearest = _nearest[static_cast<size_t>(y * Cells + x)];
                nearest = std::min(nearest, box.Nearest - depthReach);
            }
        }
    }
    const glm::mat3 turn(clipToOther);
    const glm::mat3 reach(glm::abs(turn[0]), glm::abs(turn[1]), glm::abs(turn[2]));
    const glm::vec2 toClip = 2.0f / glm::vec2(_pictureSize);
    // Blocks of cells, so that a tile that reaches across many cells asks few.
    constexpr int Block = 8;
    constexpr int Blocks = Cells / Block;
    _blockNearest.assign(static_cast<size_t>(Blocks * Blocks), std::numeric_limits<float>::max());
    for (int y = 0; y < Cells; ++y) {
        for (int x = 0; x < Cells; ++x) {
            float& nearest = _blockNearest[static_cast<size_t>(y / Block * Blocks + x / Block)];
            nearest = std::min(nearest, _nearest[static_cast<size_t>(y * Cells + x)]);
        }
    }
    const auto isBehindABox = [&](glm::ivec2 first, glm::ivec2 last, float farthest) {
        for (int by = first.y / Block; by <= last.y / Block; ++by) {
            for (int bx = first.x / Block; bx <= last.x / Block; ++bx) {
                if (_blockNearest[static_cast<size_t>(by * Blocks + bx)] >= farthest) {
                    continue;
                }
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
    for (int y = 0; y < _tiles.y; ++y) {
        for (int x = 0; x < _tiles.x; ++x) {
            const glm::vec2 depth = _depths[static_cast<size_t>(y * _tiles.x + x)];
            if (depth.x > depth.y) {
                continue;
            }
            const glm::vec2 low = glm::vec2(glm::ivec2(x, y) * _tileSize) * toClip - 1.0f;
            const glm::vec2 high =
                glm::vec2(glm::min(glm::ivec2(x + 1, y + 1) * _tileSize, _pictureSize)) * toClip - 1.0f;
            const glm::vec3 middle((low + high) / 2.0f, depth.x + depth.y - 1);
            const glm::vec3 half((high - low) / 2.0f, depth.y - depth.x);
            const glm::vec3 center(clipToOther * glm::vec4(middle, 1));
            const glm::vec3 extent(reach * half);
            const glm::ivec2 first(cellOf(center.x - extent.x), cellOf(center.y - extent.y));
            const glm::ivec2 last(cellOf(center.x + extent.x), cellOf(center.y + extent.y));
            if (isBehindABox(first, last, center.z + extent.z)) {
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
        const auto first = static_cast<uint32_t>(_corners.size());
        _corners.insert(_corners.end(), {box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}});
        _triangles.insert(_triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
    _mesh.Upload(_corners, _triangles);
    _mesh.Draw();
}

}  // namespace cr
