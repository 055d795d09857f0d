/*
 * Converts between the baker's straight-alpha images and cairo's premultiplied 32-bit pixels, a
 * word at a time. MakeSurface turns a failed allocation into a BakeError before a caller touches
 * the pixels, and ToSurface gets its target from it. FromSurface only borrows its surface, and the
 * image it returns holds its own copy.
 */
#include <cstring>

#include <fmt/format.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/cairo_image.h>

namespace tools::bake {
namespace {

// Cairo keeps a pixel as one native-endian word: alpha, red, green, blue from the top byte.
std::uint32_t ReadWord(const unsigned char* row, int x) {
    std::uint32_t word = 0;
    // Copying bytes instead of casting the pointer keeps the read within the aliasing and
    // alignment rules.
    std::memcpy(&word, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    return word;
}

std::uint32_t Channel(std::uint32_t word, int channel) {
    // Channels 0, 1 and 2 shift by 16, 8 and 0 bits, so red comes first as in Image.
    return (word >> (16 - 8 * channel)) & 0xFFu;
}

} // namespace

CairoSurface MakeSurface(cairo_format_t format, int width, int height, const std::string& what) {
    CairoSurface surface(cairo_image_surface_create(format, width, height));
    // Cairo reports failure through the surface's status, never through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        throw BakeError(fmt::format("{}: a picture of {}x{} pixels cannot be made", what, width, height));
    }
    return surface;
}

Image FromSurface(cairo_surface_t* surface) {
    // Pending drawing must reach the memory before the pixels are read directly.
    cairo_surface_flush(surface);
    // RGB24 leaves the top byte undefined, so it must not be read as alpha.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    for (int y = 0; y < image.height; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t word = ReadWord(row, x);
            const std::uint32_t alpha = opaque ? 255u : word >> 24;
            // The new image is already zeroed, and skipping here also avoids dividing by zero
            // below.
            if (alpha == 0) continue;
            std::uint8_t* pixel = image.Pixel(x, y);
            for (int channel = 0; channel < 3; ++channel) {
                // Adding half the divisor rounds to nearest: 64 at alpha 128 gives (16320 + 64) /
                // 128 = 128.
                pixel[channel] =
                    static_cast<std::uint8_t>((Channel(word, channel) * 255 + alpha / 2) / alpha);
            }
            pixel[3] = static_cast<std::uint8_t>(alpha);
        }
    }
    return image;
}

CairoSurface ToSurface(const Image& image, int x, int y, int width, int height) {
    CairoSurface surface = MakeSurface(CAIRO_FORMAT_ARGB32, width, height, "a sprite");
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < height; ++row) {
        for (int column = 0; column < width; ++column) {
            const std::uint8_t* pixel = image.Pixel(x + column, y + row);
            const std::uint32_t alpha = pixel[3];
            std::uint32_t word = alpha << 24;
            for (int channel = 0; channel < 3; ++channel) {
                // The reverse, also rounded: 128 at alpha 128 gives (16384 + 127) / 255 = 64.
                word |= ((pixel[channel] * alpha + 127) / 255) << (16 - 8 * channel);
            }
            std::memcpy(data + static_cast<std::ptrdiff_t>(row) * stride + column * 4, &word, 4);
        }
    }
    // Cairo must be told that its pixels changed behind its back, or it may draw from stale data.
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

} // namespace tools::bake
