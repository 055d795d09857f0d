// Places sprites' pictures on an atlas texture with stb_rect_pack.
#pragma once

#include <span>
#include <vector>

namespace tools::bake {

struct Extent {
    int width = 0;
    int height = 0;
};

struct Placement {
    int x = 0; // the picture's top left, pixels; its padding lies around it
    int y = 0;
};

struct Packing {
    int width = 0; // of the texture: powers of two up to MAX_ATLAS_SIDE
    int height = 0;
    std::vector<Placement> placements; // in the order of the extents
};

/// Packs pictures of these extents, each with `padding` pixels on every side
/// that no other picture or padding overlaps, on the power-of-two texture of
/// least area they fit (of two as large, the squarer, then the wider). No
/// extents pack on 1x1.
/// Throws BakeError, naming `atlas`, when they do not fit on
/// MAX_ATLAS_SIDE x MAX_ATLAS_SIDE.
Packing PackPictures(const char* atlas, std::span<const Extent> extents, int padding);

} // namespace tools::bake
