// Font: one face of a font file, ready for shaping and for drawing its glyphs
// as signed distance fields.
//
//   std::shared_ptr<const engine::Font> font =
//       engine::Font::Load(engine::FontFiles::Find("truetype/quicksand/Quicksand-Bold.ttf"));
//
// Sizes are in ems (fractions of the font size) so that one loaded font serves
// every size. Glyphs are drawn once, at SDF_SIZE pixels to the em, into a
// distance field that stays sharp when scaled up or down (see glyph_atlas.h).
// Main thread only, but for DrawDistanceField: a face has a single glyph slot,
// so several threads draw at once through spare faces, one lane each.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <engine/core/errors.h>

namespace engine {

/// A font file is missing, unreadable or not a font.
class FontError : public Error {
public:
    using Error::Error;
};

/// One glyph's distance field at Font::SDF_SIZE pixels to the em. Each byte is
/// 128 + 128 * d / SDF_SPREAD (clamped to 0..255), where d is the signed distance
/// in pixels from the glyph's outline, positive inside; so 128 lies on the
/// outline. Rows run top first. The field reaches SDF_SPREAD pixels past the ink
/// on every side. Empty (width 0) for a glyph without ink, such as a space.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0; ///< Pixels from the pen position to the bitmap's left edge.
    int top = 0;  ///< Pixels from the baseline up to the bitmap's top edge.
    std::vector<std::uint8_t> pixels;
};

class Font {
public:
    /// Pixels to the em at which glyphs are drawn into distance fields.
    static constexpr int SDF_SIZE = 48;
    /// Pixels of distance that a field holds on each side of an outline.
    static constexpr int SDF_SPREAD = 8;
    /// Threads that may draw distance fields of one font at once (DrawDistanceField).
    static constexpr int DRAWING_LANES = 4;

    /// Loads face `face` (0 for a single-face file) of a font file. Raises
    /// FontError naming the file and what is wrong.
    static std::shared_ptr<const Font> Load(const std::filesystem::path& file, int face = 0);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// Unique among all fonts loaded by this process; keys glyphs in atlases.
    std::uint32_t Id() const noexcept { return _id; }
    const std::filesystem::path& File() const noexcept { return _file; }
    const std::string& FamilyName() const noexcept { return _family; }
    const std::string& StyleName() const noexcept { return _style; }

    /// The glyph that shows a code point, or 0 when the font has none.
    std::uint32_t GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    /// From the baseline up to the top of a line, in ems (positive).
    float Ascender() const noexcept { return _ascender; }
    /// From the baseline down to the bottom of a line, in ems (negative).
    float Descender() const noexcept { return _descender; }
    /// From one baseline to the next, in ems.
    float LineHeight() const noexcept { return _lineHeight; }

    /// The glyph's distance field; empty for a glyph without ink or one that
    /// cannot be drawn (the latter logged as a warning).
    GlyphBitmap RenderDistanceField(std::uint32_t glyph) const;
    /// The same field, drawn on lane 0..DRAWING_LANES-1: calls on different lanes
    /// may run at once on different threads (lane 0 is the main thread's face, so
    /// the main thread alone uses it). Logs nothing: why a glyph cannot be drawn
    /// is put in `problem`, which stays empty otherwise.
    GlyphBitmap DrawDistanceField(std::uint32_t glyph, int lane, std::string& problem) const;

    /// The libraries' handles, for the shaper (font_native.h).
    struct Native;
    const Native& Handles() const noexcept { return *_native; }

private:
    Font() = default;

    std::unique_ptr<Native> _native;
    std::uint32_t _id = 0;
    std::filesystem::path _file;
    std::string _family;
    std::string _style;
    float _ascender = 0.f;
    float _descender = 0.f;
    float _lineHeight = 0.f;
};

} // namespace engine
