/*
 * Packs framed pictures into one texture, side by side on shelves stacked from the top, and
 * remembers where each lies. Add asks Reserve for a corner, uploads the pixels and stores uv
 * coordinates; a failed reservation only sets a flag, which stays set until Clear or Enlarge.
 */
#include "engine/canvas/drawing/canvas_atlas.h"

#include <algorithm>

namespace cr {
namespace {

// Filtering reads half a pixel beyond a picture, so its edge pixels are repeated around it.
Bitmap WithRepeatedEdges(const Bitmap& picture) {
    Bitmap framed(picture.Size + 2);
    for (int y = 0; y < framed.Size.y; ++y) {
        // A picture 3 high fills the frame's rows from its rows 0, 0, 1, 2, 2.
        const int row = std::clamp(y - 1, 0, picture.Size.y - 1);
        std::copy_n(picture.At(0, row), 4, framed.At(0, y));
        std::copy_n(picture.At(0, row), 4 * picture.Size.x, framed.At(1, y));
        std::copy_n(picture.At(picture.Size.x - 1, row), 4, framed.At(framed.Size.x - 1, y));
    }
    return framed;
}

}  // namespace

CanvasAtlas::CanvasAtlas(Gpu& gpu) : _gpu(gpu), _texture(gpu, glm::ivec2(InitialSide)) {
    Clear();
}

const AtlasEntry* CanvasAtlas::Find(const Key& key) const {
    const auto found = _entries.find(key);
    return found == _entries.end() ? nullptr : &found->second;
}

const AtlasEntry& CanvasAtlas::Add(const Key& key, const Bitmap& picture, glm::ivec2 bearing) {
    AtlasEntry& entry = _entries[key];
    if (picture.Pixels.empty()) {
        // The empty entry stays in the map, so Find returns it from now on.
        return entry;
    }
    const Bitmap framed = WithRepeatedEdges(picture);
    const std::optional<glm::ivec2> corner = Reserve(framed.Size);
    if (!corner) {
        _overflowed = true;
        return entry;
    }
    _texture.Update(*corner, framed.Size, framed.Pixels.data());
    const glm::vec2 side = _texture.Size();
    // The frame's pixel is skipped on each side, so the uv cover the picture alone.
    entry = {glm::vec2(*corner + 1) / side, glm::vec2(*corner + 1 + picture.Size) / side, picture.Size, bearing};
    return entry;
}

std::optional<glm::ivec2> CanvasAtlas::Reserve(glm::ivec2 size) {
    const glm::ivec2 room = _texture.Size();
    auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
        // A picture 20 high goes only on shelves 20 to 30 high, so that low pictures don't waste
        // tall shelves.
        const bool isSnug = size.y <= candidate.Height && candidate.Height <= size.y * 3 / 2;
        return isSnug && candidate.Used + size.x <= room.x;
    });
    if (shelf == _shelves.end()) {
        const int top = _shelves.empty() ? 0 : _shelves.back().Top + _shelves.back().Height;
        if (top + size.y > room.y || size.x > room.x) {
            return std::nullopt;
        }
        shelf = _shelves.insert(shelf, {top, size.y, 0});
    }
    shelf->Used += size.x;
    return glm::ivec2(shelf->Used - size.x, shelf->Top);
}

void CanvasAtlas::Clear() {
    _entries.clear();
    _shelves.clear();
    _overflowed = false;

    Bitmap white({1, 1});
    std::ranges::fill(white.Pixels, 255);
    const AtlasEntry& entry = Add({}, white);
    // The middle of the white pixel, where filtering reads nothing but white.
    _whiteUv = (entry.UvTopLeft + entry.UvBottomRight) / 2.0f;
}

void CanvasAtlas::Enlarge() {
    _texture = Texture(_gpu, glm::ivec2(2 * InitialSide));
    // The stored uv are shares of the old side and the new texture lacks the old pictures, so all
    // entries must go.
    Clear();
}

}  // namespace cr
