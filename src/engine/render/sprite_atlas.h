// Sprite atlases as the art pipeline bakes them: BakedFolder()/art/<atlas>.png
// beside <atlas>.yaml, which lists the sprites:
//
//   texture: kitchen.png
//   size: [2048, 1024]            # pixels
//   pixelsPerUnit: 128            # baked pixels per world unit
//   sprites:
//     - name: cook_idle           # content names it "kitchen/cook_idle"
//       rect: [x, y, w, h]        # pixels, origin top left of the texture
//       pivot: [0.5, 0.0]         # of the rect, 0..1, origin bottom left (y up)
//       border: [l, b, r, t]      # slice borders in pixels, all 0 when not sliced
//
// Atlases are read when a sprite of theirs is first asked for and kept until
// the world ends; the picture itself is read when first drawn, or ahead of
// that for the atlases a list names (ReadAheadListed).
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/content/content_errors.h>
#include <engine/core/errors.h>
#include <engine/render/sprite.h>

namespace engine {

/// A sprite or an atlas that content or code asked for does not exist or cannot be read.
class MissingSpriteError : public Error {
public:
    using Error::Error;
};

class SpriteAtlas {
public:
    /// Reads an atlas description and checks it against its picture's size. Raises
    /// MissingSpriteError naming the file (and the line) of what is wrong.
    static std::shared_ptr<const SpriteAtlas> Load(const std::filesystem::path& file);

    const std::string& Name() const noexcept { return _name; }
    const std::shared_ptr<Texture>& GetTexture() const noexcept { return _texture; }
    float PixelsPerUnit() const noexcept { return _pixelsPerUnit; }
    std::span<const Sprite> Sprites() const noexcept { return _sprites; }
    /// The sprite of this name (without the atlas's), or an empty one.
    Sprite Find(std::string_view name) const;

private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
    float _pixelsPerUnit = 100.f;
    std::vector<Sprite> _sprites; ///< In the order of the file.
};

namespace SpriteAtlases {

/// The atlas of this name from Paths::BakedFolder()/art, read on first use. Raises
/// MissingSpriteError when it is missing or broken (and again on every later call).
std::shared_ptr<const SpriteAtlas> Get(std::string_view atlas);

/// The sprite "<atlas>/<name>". Raises MissingSpriteError saying what is missing.
Sprite Find(std::string_view fullName);

/// Starts reading the pictures of the atlases that `file` lists (a YAML list of atlas names), each
/// on a worker thread, so that the first frame that draws them waits for less; the GPU takes them
/// at the next frame drawn (see Texture::ReadAhead). Only for a game that draws: a picture nothing
/// uploads stays in memory. A missing file reads nothing; a name that is no atlas is told in
/// `errors` with its line, and the others are read all the same.
void ReadAheadListed(const std::filesystem::path& file, ContentErrors& errors);

/// Forgets every atlas read so far (the end of a world does this too).
void Clear();

} // namespace SpriteAtlases
} // namespace engine
