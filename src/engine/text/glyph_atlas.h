// GlyphAtlas: one single-channel image that holds the distance field of every
// glyph that texts have shown, drawn on first use and kept.
//
// The image is what the interface uploads as one texture (GL_R8):
//   - Pixels() holds Size().x * Size().y bytes, row 0 first, and row 0 is the
//     bottom of the image: upload it as it is, and texture coordinate v = 0 is
//     row 0. Quads' uv (text_layout.h) follow this, so uv grows with position.
//   - A byte is a distance field value (font.h): 128 on a glyph's outline,
//     above inside, 0 far outside; every pixel no glyph uses is 0.
//   - TakeChanges() says what to upload since the last call: the whole image
//     after it grew, else the rectangle that new glyphs cover.
// Growing doubles the width or the height (whichever is smaller), up to
// maxSize; every glyph keeps its pixel place, so uv computed before a growth
// are rescaled by old size / new size (or the text laid out again). Once the
// atlas is full at its largest, further glyphs are not drawn and one warning
// says so. Prepare draws the new glyphs of a text on a few threads at once; the
// atlas comes out as if Find had drawn them one by one in that order.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/text/font.h>

namespace engine {

/// A rectangle of atlas pixels: x from the left, y from the bottom row.
struct AtlasRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool IsEmpty() const noexcept { return width <= 0 || height <= 0; }
    friend bool operator==(const AtlasRect&, const AtlasRect&) = default;
};

/// Where a glyph's distance field sits, and how it sits on the pen position.
struct AtlasGlyph {
    AtlasRect rect;
    int left = 0; ///< SDF pixels from the pen position to the field's left edge.
    int top = 0;  ///< SDF pixels from the baseline up to the field's top edge.
};

/// A glyph of a font, as a text asks the atlas for it.
struct GlyphKey {
    const Font* font = nullptr;
    std::uint32_t glyph = 0;
};

struct AtlasChanges {
    bool resized = false; ///< The image grew: upload all of it.
    AtlasRect dirty;      ///< Otherwise the pixels to upload; empty when nothing changed.
    bool Any() const noexcept { return resized || !dirty.IsEmpty(); }
};

class GlyphAtlas {
public:
    static constexpr int DEFAULT_SIZE = 512;
    static constexpr int DEFAULT_MAX_SIZE = 4096;

    /// A square atlas of `size` pixels that may grow to `maxSize` on each side.
    /// Raises ArgumentOutOfRangeError unless 0 < size <= maxSize.
    explicit GlyphAtlas(int size = DEFAULT_SIZE, int maxSize = DEFAULT_MAX_SIZE);

    /// The glyph's place, drawing it on first use; nullptr for a glyph without
    /// ink (a space) or one that did not fit.
    const AtlasGlyph* Find(const Font& font, std::uint32_t glyph);
    /// Draws every glyph of `glyphs` not drawn yet, several at once, and places
    /// them in the order given, so that Find then has them all.
    void Prepare(std::span<const GlyphKey> glyphs);

    Vector2Int Size() const noexcept { return {_width, _height}; }
    std::span<const std::uint8_t> Pixels() const noexcept { return _pixels; }
    std::uint8_t PixelAt(int x, int y) const { return _pixels.at(Index(x, y)); }
    /// Glyphs drawn so far (those with ink).
    std::size_t GlyphCount() const noexcept { return _drawn; }

    /// What changed since the last call, and forgets it.
    AtlasChanges TakeChanges() noexcept;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0; ///< Pixels taken from the left.
    };
    struct Entry {
        AtlasGlyph glyph;
        bool drawn = false; ///< False: no ink, or no room.
    };

    std::size_t Index(int x, int y) const noexcept {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x);
    }
    /// A glyph drawn ahead on some thread, to be placed by the main one.
    struct Drawn {
        GlyphKey key;
        Entry* entry = nullptr;
        GlyphBitmap bitmap;
        std::string problem;
    };

    static std::uint64_t KeyOf(const Font& font, std::uint32_t glyph) noexcept {
        return (static_cast<std::uint64_t>(font.Id()) << 32) | glyph;
    }
    const AtlasGlyph* Store(Entry& entry, const GlyphBitmap& bitmap);
    bool Place(int width, int height, AtlasRect& rect);
    bool Grow();
    void Resize(int width, int height);
    void Blit(const GlyphBitmap& bitmap, const AtlasRect& rect);

    int _width;
    int _height;
    int _maxSize;
    std::vector<std::uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<Drawn> _ahead;
    std::size_t _drawn = 0;
    AtlasChanges _changes;
    bool _warnedFull = false;
};

} // namespace engine
