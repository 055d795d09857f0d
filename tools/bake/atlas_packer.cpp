#include <algorithm>
#include <bit>
#include <cstdint>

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

    int width = PowerOfTwoAtLeast(widest);
    int height = PowerOfTwoAtLeast(tallest);
    const auto grow = [&] {
        if (width <= height && width < MAX_ATLAS_SIDE) {
            width *= 2;
        } else if (height < MAX_ATLAS_SIDE) {
            height *= 2;
        } else {
            width *= 2;
        }
        return width <= MAX_ATLAS_SIDE;
    };
    while (static_cast<std::int64_t>(width) * height < area) {
        if (!grow()) throw tooLarge();
    }
    while (!TryPack(width, height, rects)) {
        if (!grow()) throw tooLarge();
    }

    packing.width = width;
    packing.height = height;
    packing.placements.resize(extents.size());
    for (const stbrp_rect& rect : rects) {
        packing.placements[static_cast<std::size_t>(rect.id)] = {rect.x + padding, rect.y + padding};
    }
    return packing;
}

} // namespace tools::bake
