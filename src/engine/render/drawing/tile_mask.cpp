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

bool TileMask::Touches(const ScreenBox& box) const {
    if (box.IsEmpty() || _covered == 0) {
        return false;
    }
    const auto [first, end] = TilesOf(box);
    for (int y = first.y; y < end.y; ++y) {
        const auto row = _isCovered.begin() + y * _tiles.x;
        if (std::any_of(row + first.x, row + end.x, [](char tile) { return tile != 0; })) {
            return true;
        }
    }
    return false;
}

ScreenBox TileMask::BoxOf(glm::ivec2 first, glm::ivec2 end) const {
    const glm::vec2 toClip = 2.0f / glm::vec2(_pictureSize);
    const glm::ivec2 low = first * _tileSize;
    const glm::ivec2 high = glm::min(end * _tileSize, _pictureSize);
    return {glm::vec2(low) * toClip - 1.0f, glm::vec2(high) * toClip - 1.0f};
}

const std::vector<ScreenBox>& TileMask::Rectangles(bool covered) {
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
            if ((row[x] != 0) != covered) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < _tiles.x && (row[x] != 0) == covered) {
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
