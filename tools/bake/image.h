// A plain RGBA picture in memory, as the atlases and the review sheet hold them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools::bake {

/// Rows from the top, four bytes a pixel (red, green, blue, alpha), with
/// straight (not premultiplied) alpha, as PNG files store it.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Image() = default;
    Image(int width, int height); // transparent

    std::uint8_t* Pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* Pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

/// Copies `sprite` into `atlas` with its top left at (x, y), and repeats its
/// outermost pixels `padding` pixels further out on every side (corners too),
/// so that filtering at the sprite's edge never reads a neighbour. The padded
/// area must lie inside the atlas.
void PlaceExtruded(Image& atlas, const Image& sprite, int x, int y, int padding);

/// Writes the image as a PNG file; a BakeError names the file when that fails.
void WritePng(const Image& image, const std::filesystem::path& file);

} // namespace tools::bake
