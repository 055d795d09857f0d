// One sprite baked from one SVG file.
#pragma once

#include <filesystem>
#include <string>

#include <tools/bake/image.h>
#include <tools/bake/sprite_layout.h>

namespace tools::bake {

struct Sprite {
    std::string name; // the file's stem
    Image image;      // PIXELS_PER_UNIT to the world unit
    float pivotX = 0; // of the image, 0..1, y up
    float pivotY = 0;
    PixelBorders border{};
};

/// True for a usable atlas or sprite name: lowercase letters, digits and
/// underscores, as content writes "<atlas>/<name>".
bool IsArtName(const std::string& name);

/// Renders the SVG file at PIXELS_PER_UNIT with librsvg. Its root needs a
/// viewBox that holds the origin (the pivot); `data-border="l b r t"` on the
/// root gives slice borders in SVG units. Throws BakeError naming the file
/// and the reason when it cannot be baked.
Sprite LoadSprite(const std::filesystem::path& file);

/// Renders the whole SVG file into a square of `size` pixels, as the desktop's
/// icon of the game is drawn at each of its sizes.
Image RenderIcon(const std::filesystem::path& file, int size);

} // namespace tools::bake
