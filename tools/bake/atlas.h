// An atlas: the sprites of one content/art/<atlas>/ folder on one texture,
// and the description that the render module reads (see docs/content.md).
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <tools/bake/image.h>
#include <tools/bake/sprite_layout.h>

namespace tools::bake {

/// Pixels of margin around each sprite on the texture, filled by repeating its edge.
inline constexpr int PADDING = 2;

struct AtlasSprite {
    std::string name;
    std::array<int, 4> rect{}; // x, y, width, height: pixels, origin top left of the texture
    float pivotX = 0;          // of the rect, 0..1, origin bottom left (y up)
    float pivotY = 0;
    PixelBorders border{}; // left, bottom, right, top: pixels; all 0 when not sliced
};

struct Atlas {
    std::string name;
    Image texture;
    std::vector<AtlasSprite> sprites; // by name
};

/// Bakes these SVG files (any order) into the atlas `name`. Throws one
/// BakeError that lists every file that cannot be baked, a line each, and one
/// for a name that content could not write. No files make an atlas without
/// sprites on a 1x1 texture.
Atlas BakeAtlas(const std::string& name, std::span<const std::filesystem::path> files);

/// The SVG files directly inside `folder`, by name.
std::vector<std::filesystem::path> AtlasSources(const std::filesystem::path& folder);

/// The atlas's description: the YAML file beside its texture.
std::string AtlasYaml(const Atlas& atlas);

/// Writes <name>.png and <name>.yaml into `folder` (made if missing), each
/// through a temporary file, so that a failed bake leaves the old ones whole.
void WriteAtlas(const Atlas& atlas, const std::filesystem::path& folder);

} // namespace tools::bake
