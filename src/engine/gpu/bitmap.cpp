#include "engine/gpu/bitmap.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace cr {

void Bitmap::Paste(const Bitmap& source, glm::ivec2 corner) {
    for (int y = 0; y < source.Size.y; ++y) {
        std::copy_n(source.At(0, y), 4 * source.Size.x, At(corner.x, corner.y + y));
    }
}

void Bitmap::FlipVertically() {
    for (int y = 0; y < Size.y / 2; ++y) {
        std::swap_ranges(At(0, y), At(0, y) + 4 * Size.x, At(0, Size.y - 1 - y));
    }
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(Pixels.data()), Size.x, Size.y, 32,
                                                              4 * Size.x, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        throw std::runtime_error("Cannot write " + path.string() + ": " + SDL_GetError());
    }
}

}  // namespace cr
