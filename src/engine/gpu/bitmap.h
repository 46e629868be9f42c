#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include <glm/vec2.hpp>

namespace cr {

// A picture in main memory: four bytes (R, G, B, A) a pixel, top row first.
struct Bitmap {
    glm::ivec2 Size{0};
    std::vector<uint8_t> Pixels;

    Bitmap() = default;
    // Transparent black.
    explicit Bitmap(glm::ivec2 size) : Size(size), Pixels(size_t{4} * size.x * size.y) {}

    // The four bytes of a pixel, counted from the top left.
    uint8_t* At(int x, int y) { return &Pixels[4 * (static_cast<size_t>(y) * Size.x + x)]; }
    const uint8_t* At(int x, int y) const { return &Pixels[4 * (static_cast<size_t>(y) * Size.x + x)]; }

    // Copies another bitmap, which must fit, with its top left corner at the given pixel.
    void Paste(const Bitmap& source, glm::ivec2 corner);
    void FlipVertically();
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;
};

}  // namespace cr
