#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <tuple>

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include <tools/bake/atlas_packer.h>
#include <tools/bake/bake_error.h>
#include <tools/bake/sprite_layout.h>

namespace tools::bake {
namespace {

int PowerOfTwoAtLeast(std::int64_t value) {
    return static_cast<int>(std::bit_ceil(static_cast<std::uint64_t>(std::max<std::int64_t>(value, 1))));
}

/// The placements on a texture of this size, or none when they do not fit.
bool TryPack(int width, int height, std::vector<stbrp_rect>& rects) {
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(width));
    stbrp_context context{};
    stbrp_init_target(&context, width, height, nodes.data(), width);
    return stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size())) == 1;
}

} // namespace

Packing PackPictures(const char* atlas, std::span<const Extent> extents, int padding) {
    Packing packing{1, 1, {}};
    if (extents.empty()) return packing;

    std::vector<stbrp_rect> rects(extents.size());
    std::int64_t area = 0;
    int widest = 0;
    int tallest = 0;
    for (std::size_t i = 0; i < extents.size(); ++i) {
        rects[i].id = static_cast<int>(i);
        rects[i].w = extents[i].width + 2 * padding;
        rects[i].h = extents[i].height + 2 * padding;
        area += static_cast<std::int64_t>(rects[i].w) * rects[i].h;
        widest = std::max(widest, rects[i].w);
        tallest = std::max(tallest, rects[i].h);
    }
    const auto tooLarge = [&] {
        return BakeError(fmt::format("atlas {}: its sprites do not fit on {}x{} pixels; split its folder",
                                     atlas, MAX_ATLAS_SIDE, MAX_ATLAS_SIDE));
    };
    if (widest > MAX_ATLAS_SIDE || tallest > MAX_ATLAS_SIDE) throw tooLarge();

    // Every power-of-two shape the pictures could fill, smallest first; of two as large, the
    // squarer, then the wider. An atlas of wide pictures may fit a strip half the area of the
    // square it would otherwise take, and every pixel is read, held and drawn from.
    struct Shape {
        int width;
        int height;
    };
    std::vector<Shape> shapes;
    for (int width = PowerOfTwoAtLeast(widest); width <= MAX_ATLAS_SIDE; width *= 2) {
        for (int height = PowerOfTwoAtLeast(tallest); height <= MAX_ATLAS_SIDE; height *= 2) {
            if (static_cast<std::int64_t>(width) * height >= area) shapes.push_back({width, height});
        }
    }
    const auto order = [](const Shape& shape) {
        const int across = std::countr_zero(static_cast<unsigned>(shape.width));
        const int down = std::countr_zero(static_cast<unsigned>(shape.height));
        return std::tuple(across + down, std::abs(across - down), -across);
    };
    std::sort(shapes.begin(), shapes.end(),
              [&order](const Shape& a, const Shape& b) { return order(a) < order(b); });
    const auto fits = std::find_if(shapes.begin(), shapes.end(), [&rects](const Shape& shape) {
        return TryPack(shape.width, shape.height, rects);
    });
    if (fits == shapes.end()) throw tooLarge();
    const int width = fits->width;
    const int height = fits->height;

    packing.width = width;
    packing.height = height;
    packing.placements.resize(extents.size());
    for (const stbrp_rect& rect : rects) {
        packing.placements[static_cast<std::size_t>(rect.id)] = {rect.x + padding, rect.y + padding};
    }
    return packing;
}

} // namespace tools::bake
