// Laying out a text: from a string with colour tags to positioned glyph quads
// over a glyph atlas, ready for the interface to draw.
//
//   engine::GlyphAtlas atlas;
//   const std::shared_ptr<const engine::Font> fonts[] = {quicksand};
//   engine::TextLayout layout = engine::LayOutText({.text = "Hello", .fonts = fonts,
//                                                  .box = {300, 80}}, atlas);
//
// Coordinates are those of the box: origin at its bottom-left corner, y up, in
// the box's units (canvas pixels). Every quad's uv is normalised to the atlas
// size at layout time (`atlasSize`); uvMin belongs to the quad's min corner,
// uvMax to its max corner (glyph_atlas.h: v grows with y).
//
// Drawing a quad (its distance field value r = atlas texel / 255):
//   w       = fwidth(r) * 0.5                    // about one screen pixel of edge
//   fill    = smoothstep(SDF_EDGE - w, SDF_EDGE + w, r)  // the glyph itself
//   outer   = smoothstep(outlineEdge - w, outlineEdge + w, r)
//   colour  = mix(outlineColor, color, fill), alpha times max(fill, outer)
// With no outline, outlineEdge equals SDF_EDGE and this is the plain glyph. Quads of
// a text share its outline; they are in text order.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/text/font.h>
#include <engine/text/glyph_atlas.h>
#include <engine/text/text_style.h>

namespace engine {

/// The distance field value on a glyph's outline (font.h: 128 of 255).
inline constexpr float SDF_EDGE = 128.f / 255.f;
/// The widest outline that the distance fields hold, in ems.
inline constexpr float MAX_OUTLINE_WIDTH = 0.9f * static_cast<float>(Font::SDF_SPREAD) / Font::SDF_SIZE;

struct GlyphQuad {
    Vector2 min{0.f};   ///< Bottom-left corner, in box units.
    Vector2 max{0.f};   ///< Top-right corner.
    Vector2 uvMin{0.f}; ///< Atlas coordinates of `min`.
    Vector2 uvMax{0.f}; ///< Atlas coordinates of `max`.
    Color color;        ///< The glyph's colour (from colour tags or the style).
    Color outlineColor;
    float outlineEdge = SDF_EDGE; ///< The distance field value at the outline's outer edge.
    std::uint32_t cluster = 0;    ///< The first code point (of the text without tags) it shows.
    std::uint32_t line = 0;       ///< Its line, 0 at the top.
};

struct TextRequest {
    std::string_view text; ///< UTF-8, with colour tags (rich_text.h).
    /// The text's font, then its own fallbacks; the global fallback list
    /// (fallback_fonts.h) follows. Without a font the layout is empty.
    std::span<const std::shared_ptr<const Font>> fonts;
    TextStyle style;
    Vector2 box{0.f};          ///< Width and height of the box, in its units.
    std::string_view language; ///< The locale code, for shaping and line breaks.
};

struct TextLayout {
    std::vector<GlyphQuad> quads;
    float size = 0.f; ///< The font size used (auto-size's choice).
    int lines = 0;    ///< Lines of text, counting empty ones.
    Rect bounds;      ///< The lines' extent in box units: advance widths, ascender to descender.
    bool fits = true; ///< Whether every line fits the box's width and all of them its height.
    Vector2Int atlasSize{0};
};

/// Lays out a text. Glyphs it shows for the first time are drawn into the atlas.
TextLayout LayOutText(const TextRequest& request, GlyphAtlas& atlas);
/// The same into `layout`, whose storage is reused: laying out again allocates nothing once the
/// longest text has been seen.
void LayOutText(const TextRequest& request, GlyphAtlas& atlas, TextLayout& layout);

} // namespace engine
