#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/gpu/bitmap.h"

namespace cr {

// One character as white, premultiplied pixels with a clear margin.
struct GlyphPicture {
    Bitmap Picture;
    glm::ivec2 TopLeft{0};  // from the pen on the baseline, y up
};

// A typeface read from a file. Lengths are in ems: multiply them by the font size. A character that the face lacks
// stands as a question mark. Needs no GPU.
class Font {
public:
    // Throws when the file is not a font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float CapHeight() const { return _capHeight; }
    float Advance(char32_t code) const;
    // What is added to the first character's advance when the second follows it.
    float Kerning(char32_t first, char32_t second) const;

    // The character at `size` pixels to the em, grown on every side by `outline` pixels.
    GlyphPicture Rasterise(char32_t code, int size, float outline) const;

private:
    struct Libraries;

    unsigned GlyphOf(char32_t code) const;

    std::unique_ptr<Libraries> _libraries;
    float _unitsPerEm = 1;
    float _capHeight = 0;
    mutable std::map<std::pair<char32_t, char32_t>, float> _kernings;
};

}  // namespace cr
