/*
 * Turns a viewBox and slice borders in SVG units into whole-pixel sizes, a pivot and slice lines.
 * LayOutSprite first rejects input that the later arithmetic could not handle, then rounds the box
 * outwards and derives everything else from those rounded edges. The drawing itself is not
 * rounded: the viewport fields keep its exact position inside the widened picture.
 */
#include <cmath>

#include <fmt/format.h>

#include <tools/bake/bake_error.h>
#include <tools/bake/sprite_layout.h>

namespace tools::bake {
namespace {

// Keeps rounding noise (-64.00000000001) from widening a picture by a pixel.
constexpr double SNAP = 1e-6;

int FloorPixel(double pixels) {
    return static_cast<int>(std::floor(pixels + SNAP));
}
// 64.00000000001 gives 64, while a real fraction such as 64.01 still gives 65.
int CeilPixel(double pixels) {
    return static_cast<int>(std::ceil(pixels - SNAP));
}
int RoundPixel(double pixels) {
    return static_cast<int>(std::lround(pixels));
}

/// A slice line `units` in from an edge of the viewBox that lies `offset`
/// pixels in from the picture's edge. No border stays no border.
int BorderPixels(double offset, double units) {
    // With an offset of 0.5 pixels, 10 units give 0.5 + 12.8 = 13.3, so 13. A positive border may
    // still round to 0.
    return units > 0 ? RoundPixel(offset + units * PIXELS_PER_SVG_UNIT) : 0;
}

} // namespace

SpriteLayout LayOutSprite(const std::string& file, const ViewBox& box, const Borders& borders) {
    // Always throws, so each check below ends the function when it fails.
    const auto fail = [&](const std::string& reason) {
        throw BakeError(fmt::format("{}: {}", file, reason));
    };
    // Written as a negated test so that NaN fails it too.
    if (!(box.width > 0 && box.height > 0)) fail("the viewBox is empty");
    // Keeps the pivot within 0..1; an origin right on an edge is allowed.
    if (!(box.x <= 0 && box.x + box.width >= 0 && box.y <= 0 && box.y + box.height >= 0)) {
        fail(fmt::format("the viewBox \"{} {} {} {}\" leaves out the origin (0, 0), which is the pivot",
                         box.x, box.y, box.width, box.height));
    }
    // Checked before any pixel count becomes an integer.
    if (box.width * PIXELS_PER_SVG_UNIT > MAX_ATLAS_SIDE ||
        box.height * PIXELS_PER_SVG_UNIT > MAX_ATLAS_SIDE) {
        fail(fmt::format("at {:.0f}x{:.0f} pixels it is larger than an atlas may be ({} on a side)",
                         box.width * PIXELS_PER_SVG_UNIT, box.height * PIXELS_PER_SVG_UNIT, MAX_ATLAS_SIDE));
    }
    const auto [left, bottom, right, top] = borders;
    if (left < 0 || bottom < 0 || right < 0 || top < 0) fail("data-border has a negative border");
    if (left + right > box.width || bottom + top > box.height) {
        fail("data-border's borders overlap: they add up to more than the viewBox");
    }

    const double scale = PIXELS_PER_SVG_UNIT;
    // Rounding outwards keeps the whole viewBox in the picture. For x = -50.5 and width 101 the
    // edges -64.64 and 64.64 become -65 and 65: the picture is 130 wide, the pivot 65 / 130 = 0.5
    // and viewportX 0.36.
    const int pictureLeft = FloorPixel(box.x * scale);
    const int pictureTop = FloorPixel(box.y * scale);
    const int pictureRight = CeilPixel((box.x + box.width) * scale);
    const int pictureBottom = CeilPixel((box.y + box.height) * scale);

    SpriteLayout layout;
    layout.width = pictureRight - pictureLeft;
    layout.height = pictureBottom - pictureTop;
    // The origin sits at pixel (-pictureLeft, -pictureTop) from the top left.
    layout.pivotX = static_cast<float>(-pictureLeft) / static_cast<float>(layout.width);
    // Flipped to count from the bottom: a top of -96 and a height of 128 leave 32 pixels below the
    // origin, so 0.25.
    layout.pivotY = static_cast<float>(layout.height + pictureTop) / static_cast<float>(layout.height);
    layout.viewportX = box.x * scale - pictureLeft;
    layout.viewportY = box.y * scale - pictureTop;
    layout.viewportWidth = box.width * scale;
    layout.viewportHeight = box.height * scale;
    // Borders are measured from the viewBox, slice lines from the picture, so each adds the strip
    // that the rounding put on its side.
    layout.border = {
        BorderPixels(layout.viewportX, left),
        BorderPixels(layout.height - (layout.viewportY + layout.viewportHeight), bottom),
        BorderPixels(layout.width - (layout.viewportX + layout.viewportWidth), right),
        BorderPixels(layout.viewportY, top),
    };
    return layout;
}

} // namespace tools::bake
