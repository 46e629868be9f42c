/*
 * Opens one typeface with two libraries: FreeType turns characters into pixels, while HarfBuzz
 * supplies glyph numbers, advances and pair spacing. Both read the same file, so a glyph number
 * found by HarfBuzz can be loaded by FreeType. Measurements are divided by the face's units per em
 * and hold for any font size; rasterising alone takes a size in pixels. The spacing of a pair is
 * shaped once and then remembered.
 */
#include "engine/canvas/text/font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace cr {
namespace {

// FreeType counts in 64ths of a pixel.
constexpr float SubpixelsPerPixel = 64;

// Carries the release function in the type, so the unique_ptr has no function pointer to store.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using LibraryOwned = std::unique_ptr<T, Releaser<Release>>;

// Swaps the glyph for the outer border of its stroke and frees the old one. The glyph must still
// be an outline, already scaled to its pixel size. Growing by 2 pixels means a stroker radius of
// 128.
void GrowGlyph(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    FT_Stroker_New(glyph->library, &stroker);
    FT_Stroker_Set(stroker, std::lround(pixels * SubpixelsPerPixel), FT_STROKER_LINECAP_ROUND,
                   FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
}

// A 10 by 12 bitmap with left 2 and top 12 becomes a 12 by 14 picture with its corner at (1, 13):
// the margin moves the corner one pixel left and, as y is up, one up.
GlyphPicture ToGlyphPicture(const FT_BitmapGlyphRec& glyph) {
    const glm::ivec2 size(glyph.bitmap.width, glyph.bitmap.rows);
    GlyphPicture result{Bitmap(size + 2), {glyph.left - 1, glyph.top + 1}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Premultiplied white has the coverage in all four channels. Rows are stepped by the
            // pitch, which can exceed the width.
            std::fill_n(result.Picture.At(x + 1, y + 1), 4, glyph.bitmap.buffer[y * glyph.bitmap.pitch + x]);
        }
    }
    return result;
}

}  // namespace

// FreeType draws the glyphs; HarfBuzz reads the spacing, which FreeType cannot for OpenType pairs.
struct Font::Libraries {
    LibraryOwned<FT_LibraryRec_, FT_Done_FreeType> FreeType;
    FT_Face Face = nullptr;  // ends with FreeType
    LibraryOwned<hb_font_t, hb_font_destroy> Spacing;
};

Font::Font(const std::filesystem::path& file) : _libraries(std::make_unique<Libraries>()) {
    FT_Library freeType = nullptr;
    FT_Init_FreeType(&freeType);
    _libraries->FreeType.reset(freeType);
    if (FT_New_Face(freeType, file.c_str(), 0, &_libraries->Face) != 0) {
        throw std::runtime_error("Cannot read the font " + file.string());
    }
    const LibraryOwned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const LibraryOwned<hb_face_t, hb_face_destroy> face(hb_face_create(bytes.get(), 0));
    // The HarfBuzz font holds its own references to the face and the bytes, so the local owners
    // may end here. Its scale starts as the units per em, hence the division by _unitsPerEm
    // elsewhere.
    _libraries->Spacing.reset(hb_font_create(face.get()));
    _unitsPerEm = _libraries->Face->units_per_EM;

    hb_glyph_extents_t capital{};
    hb_font_get_glyph_extents(_libraries->Spacing.get(), GlyphOf('H'), &capital);
    _capHeight = static_cast<float>(capital.y_bearing) / _unitsPerEm;
}

Font::~Font() = default;

unsigned Font::GlyphOf(char32_t code) const {
    hb_codepoint_t glyph = 0;
    if (!hb_font_get_nominal_glyph(_libraries->Spacing.get(), code, &glyph)) {
        hb_font_get_nominal_glyph(_libraries->Spacing.get(), '?', &glyph);
    }
    return glyph;
}

float Font::Advance(char32_t code) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(_libraries->Spacing.get(), GlyphOf(code))) / _unitsPerEm;
}

// Shapes the two characters together and takes the first one's plain advance from the result. With
// 1000 units to the em, a shaped advance of 560 against a plain 600 gives -0.04. The entry starts
// at zero and stays so when the pair is no use.
float Font::Kerning(char32_t first, char32_t second) const {
    const auto [entry, isNew] = _kernings.try_emplace({first, second}, 0.0f);
    if (!isNew) {
        return entry->second;
    }
    const std::array<uint32_t, 2> pair{first, second};
    const LibraryOwned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(_libraries->Spacing.get(), buffer.get(), nullptr, 0);

    // A pair that was shaped into other glyphs, such as a ligature, says nothing about ours.
    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    if (count == pair.size() && glyphs[0].codepoint == GlyphOf(first)) {
        const hb_position_t advance = hb_buffer_get_glyph_positions(buffer.get(), nullptr)[0].x_advance;
        entry->second = static_cast<float>(advance) / _unitsPerEm - Advance(first);
    }
    return entry->second;
}

GlyphPicture Font::Rasterise(char32_t code, int size, float outline) const {
    FT_Face face = _libraries->Face;
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, size) != 0 || FT_Load_Glyph(face, GlyphOf(code), FT_LOAD_NO_HINTING) != 0 ||
        FT_Get_Glyph(face->glyph, &glyph) != 0) {
        return {};
    }
    // Growing works on outlines, so it has to come before the conversion to a bitmap.
    if (outline > 0) {
        GrowGlyph(glyph, outline);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0;
    // Taken after the conversion, which replaces the pointer when it succeeds and leaves the old
    // glyph when it fails. Either way this frees the one that is left.
    const LibraryOwned<FT_GlyphRec_, FT_Done_Glyph> owner(glyph);
    return drawn ? ToGlyphPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphPicture{};
}

}  // namespace cr
