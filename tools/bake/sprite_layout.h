// Where a sprite's SVG lands in pixels: the arithmetic between an SVG's viewBox
// and the atlas format's rect, pivot and slice borders.
//
// SVG sources are drawn at SVG_UNITS_PER_UNIT to the world unit and baked at
// PIXELS_PER_UNIT. The SVG's own origin (0, 0) is the pivot. The baked picture
// covers the viewBox, widened to whole pixels so that the origin falls on a
// pixel corner; the scale is never changed for that.
#pragma once

#include <array>
#include <string>

namespace tools::bake {

inline constexpr int PIXELS_PER_UNIT = 128;
inline constexpr double SVG_UNITS_PER_UNIT = 100.0;
inline constexpr double PIXELS_PER_SVG_UNIT = PIXELS_PER_UNIT / SVG_UNITS_PER_UNIT;
/// The widest and tallest atlas texture: what OpenGL ES 3.0 devices commonly
/// take (the standard promises only 2048).
inline constexpr int MAX_ATLAS_SIDE = 4096;

/// The SVG root's viewBox, in SVG units (y down).
struct ViewBox {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// Slice borders in the order of the atlas format: left, bottom, right, top.
using Borders = std::array<double, 4>;
using PixelBorders = std::array<int, 4>;

struct SpriteLayout {
    int width = 0; // pixels of the baked picture
    int height = 0;
    /// Of the picture, 0..1, origin bottom left (y up): the SVG origin.
    float pivotX = 0;
    float pivotY = 0;
    /// Slice lines, pixels in from each edge of the picture (left, bottom,
    /// right, top); all 0 when the sprite is not sliced.
    PixelBorders border{};
    /// Where the viewBox is drawn in the picture, pixels from its top left.
    double viewportX = 0;
    double viewportY = 0;
    double viewportWidth = 0;
    double viewportHeight = 0;
};

/// The layout of a sprite with this viewBox and these borders (SVG units,
/// measured in from the viewBox's edges). Throws BakeError, led by `file`, for
/// an empty viewBox, one larger than an atlas, one that leaves out the origin,
/// or borders that are negative or overlap.
SpriteLayout LayOutSprite(const std::string& file, const ViewBox& viewBox, const Borders& borders);

} // namespace tools::bake
