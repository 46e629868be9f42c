/*
 * Turns a sprite into a size or premultiplied pixels. A Source is followed first, so the file
 * sprite that it points to does the work and holds the pixels. PNG and model pictures are made
 * once at their own size, kept, and shrunk on demand, while an SVG is decoded afresh for each size
 * that is asked for, so it stays sharp.
 */
#include "engine/canvas/graphics/sprite.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/frame/engine.h"

namespace cr {
namespace {

using SurfacePointer = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// An SVG is fitted into a square of `longSide` pixels; at 0, and for a PNG, the file's own size holds.
Bitmap DecodePicture(const Asset& asset, int longSide) {
    const std::string extension = asset.AssetFile().extension().string();
    const std::string bytes = GameContent().ReadText(asset.AssetPath() + extension);
    // The stream reads from `bytes` without copying them, so they must outlive the decoding.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    const SurfacePointer decoded(
        extension == ".svg" ? IMG_LoadSizedSVG_RW(stream, longSide, longSide) : IMG_LoadPNG_RW(stream),
        SDL_FreeSurface);
    // The loaders leave the stream open. An empty file gives no stream, and then there is nothing
    // to close.
    if (stream) {
        SDL_RWclose(stream);
    }
    // This format has the bytes in the order red, green, blue, alpha on every platform, which the
    // loop below relies on.
    const SurfacePointer rgba(decoded ? SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                              SDL_FreeSurface);
    Require(rgba && rgba->w > 0 && rgba->h > 0, fmt::format("Cannot read the picture {}", asset.AssetPath()));

    Bitmap picture({rgba->w, rgba->h});
    for (int y = 0; y < rgba->h; ++y) {
        // Rows may be padded, so each starts at a multiple of the pitch, not of the width.
        const uint8_t* from = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x, from += 4) {
            uint8_t* to = picture.At(x, y);
            // Adding 127 rounds to the nearest: 200 at alpha 130 gives (26000 + 127) / 255 = 102,
            // where plain division gives 101.
            std::transform(from, from + 3, to, [&](uint8_t channel) { return (channel * from[3] + 127) / 255; });
            to[3] = from[3];
        }
    }
    return picture;
}

// The mean of the pixels under an area, each weighed by how much of it is covered.
Vec4 MeanPixel(const Bitmap& picture, const Rect& area) {
    // Float error can carry the far edge just past the picture, so the end is held to its size.
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil(area.Max())), picture.Size);
    Vec4 sum(0);
    for (int y = static_cast<int>(area.y); y < end.y; ++y) {
        for (int x = static_cast<int>(area.x); x < end.x; ++x) {
            // An area from x = 1.5 to 3 takes half of pixel 1 and all of pixel 2, and the sum is
            // then divided by the width of 1.5.
            const Vec2 covered = glm::min(area.Max(), Vec2(x + 1, y + 1)) - glm::max(area.Min(), Vec2(x, y));
            const uint8_t* pixel = picture.At(x, y);
            sum += Vec4(pixel[0], pixel[1], pixel[2], pixel[3]) * covered.x * covered.y;
        }
    }
    return sum / (area.width * area.height);
}

// Shrinks but never enlarges: 400 by 200 with a long side of 100 becomes 100 by 50, each pixel the
// mean of 4 by 4. As the pixels are premultiplied, transparent ones add no colour to the mean. A
// very thin picture keeps at least one pixel across.
Bitmap Reduced(const Bitmap& picture, int longSide) {
    const float share = static_cast<float>(longSide) / std::max(picture.Size.x, picture.Size.y);
    if (share >= 1) {
        return picture;
    }
    Bitmap reduced(glm::max(glm::ivec2(glm::round(Vec2(picture.Size) * share)), 1));
    const Vec2 step = Vec2(picture.Size) / Vec2(reduced.Size);
    for (int y = 0; y < reduced.Size.y; ++y) {
        for (int x = 0; x < reduced.Size.x; ++x) {
            const Vec4 mean = glm::round(MeanPixel(picture, {x * step.x, y * step.y, step.x, step.y}));
            std::copy_n(&mean.x, 4, reduced.At(x, y));
        }
    }
    return reduced;
}

}  // namespace

DESCRIBE(Sprite) {
    type.LoadedFrom(".svg");
    type.LoadedFrom(".png");
    FIELD(Panel);
    FIELD(Model);
    FIELD(Source);
    FIELD(Border);
    FIELD(Pivot);
    FIELD(_pictureSize);
}

bool Sprite::IsFile() const {
    return AssetFile().extension() == ".svg" || AssetFile().extension() == ".png";
}

void Sprite::Validate() const {
    const int kinds = IsFile() + Panel.has_value() + Model.has_value() + (Source != nullptr);
    Require(kinds == 1, "A sprite needs exactly one of Panel, Model and Source");
    // As a file cannot have a Source of its own, following one takes a single step and cannot run
    // in circles.
    Require(!Source || Source->IsFile(), "A sprite's Source must be an SVG or PNG file");
    Require(_pictureSize.x >= 1 && _pictureSize.y >= 1, "PictureSize must be at least one pixel");
}

Vec2 Sprite::Size() const {
    if (Source) {
        return Source->Size();
    }
    if (Model) {
        return _pictureSize;
    }
    // Asking a file for its size decodes it whole and keeps the pixels; a model's size is known
    // without rendering.
    return Panel ? Vec2(0) : Vec2(Original().Size);
}

Bitmap Sprite::Rasterise(int longSide) const {
    Require(!Panel, "A panel has no pixels");
    if (Source) {
        return Source->Rasterise(longSide);
    }
    return AssetFile().extension() == ".svg" ? DecodePicture(*this, longSide) : Reduced(Original(), longSide);
}

const Bitmap& Sprite::Original() const {
    if (!_original) {
        _original = Model ? Model->Render(_pictureSize) : DecodePicture(*this, 0);
    }
    return *_original;
}

}  // namespace cr
