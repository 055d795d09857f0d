#include <algorithm>
#include <cstring>

#include <fmt/format.h>
#include <stb_image_write.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/image.h>

namespace tools::bake {

Image::Image(int width, int height)
    : width(width)
    , height(height)
    , rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0) {}

void PlaceExtruded(Image& atlas, const Image& sprite, int x, int y, int padding) {
    // Every padded pixel takes the sprite pixel nearest to it: inside, that is
    // the pixel itself; in the margin, the clamped edge pixel.
    for (int row = -padding; row < sprite.height + padding; ++row) {
        const int sourceRow = std::clamp(row, 0, sprite.height - 1);
        for (int column = -padding; column < sprite.width + padding; ++column) {
            const int sourceColumn = std::clamp(column, 0, sprite.width - 1);
            std::memcpy(atlas.Pixel(x + column, y + row), sprite.Pixel(sourceColumn, sourceRow), 4);
        }
    }
}

void WritePng(const Image& image, const std::filesystem::path& file) {
    if (!stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
        throw BakeError(fmt::format("{}: cannot be written", file.string()));
    }
}

} // namespace tools::bake
