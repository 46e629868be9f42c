#pragma once

#include <map>
#include <optional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/gpu/bitmap.h"
#include "engine/gpu/texture.h"

namespace cr {

// Where a picture lies in the atlas.
struct AtlasEntry {
    glm::vec2 UvTopLeft{0};
    glm::vec2 UvBottomRight{0};
    glm::ivec2 Size{0};
    glm::ivec2 Bearing{0};  // a glyph's top left corner, from the pen
};

// The one texture that holds every sprite and glyph in use, so that a whole screen is one draw. Pictures are added as
// they are first drawn; when it overflows it starts afresh.
class CanvasAtlas {
public:
    static constexpr int InitialSide = 2048;

    // Names one rasterisation of a sprite or a glyph.
    struct Key {
        const void* Source = nullptr;
        int Size = 0;
        char32_t Code = 0;
        int Outline = 0;

        auto operator<=>(const Key&) const = default;
    };

    explicit CanvasAtlas(Gpu& gpu);

    const AtlasEntry* Find(const Key& key) const;
    // Takes premultiplied pixels. With no room left the entry is empty and the atlas has overflowed.
    const AtlasEntry& Add(const Key& key, const Bitmap& picture, glm::ivec2 bearing = {});
    // A place that is opaque white, for what has no picture.
    glm::vec2 WhiteUv() const { return _whiteUv; }

    bool HasOverflowed() const { return _overflowed; }
    // Both forget every entry.
    void Clear();
    void Enlarge();

    const Texture& Picture() const { return _texture; }

private:
    struct Shelf {
        int Top = 0;
        int Height = 0;
        int Used = 0;
    };

    std::optional<glm::ivec2> Reserve(glm::ivec2 size);

    Gpu& _gpu;
    Texture _texture;
    std::map<Key, AtlasEntry> _entries;
    std::vector<Shelf> _shelves;
    glm::vec2 _whiteUv{0};
    bool _overflowed = false;
};

}  // namespace cr
