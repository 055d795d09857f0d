// Shaping: which glyph of which font shows each part of a text, and where.
//
// Each code point takes the first font of the chain that has a glyph for it
// (the text's own font, its fallbacks, then the global fallback list);
// spaces, controls and combining marks stay with the font before them, and a
// code point that no font has shows the first font's missing-glyph box. Runs
// of one font are shaped with HarfBuzz (kerning, ligatures, marks), left to
// right. Newlines and other controls shape as spaces, so they hold a place
// but draw nothing.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/core/math_types.h>
#include <engine/text/font.h>

namespace engine {

struct ShapedGlyph {
    std::uint32_t font = 0;    ///< Index into the chain of fonts.
    std::uint32_t glyph = 0;   ///< The glyph's index in that font; 0 is its missing-glyph box.
    std::uint32_t cluster = 0; ///< The first code point that this glyph shows.
    float advance = 0.f;       ///< How far the pen moves, in ems.
    Vector2 offset{0.f};       ///< From the pen position to the glyph's origin, in ems (y up).
};

/// The glyphs in text order; a cluster's glyphs are adjacent. `fonts` must not
/// be empty and holds no null. `language` is a locale code or empty.
std::vector<ShapedGlyph> ShapeText(std::u32string_view text, std::span<const Font* const> fonts,
                                   std::string_view language);
/// The same into `glyphs`, whose storage is reused.
void ShapeText(std::u32string_view text, std::span<const Font* const> fonts, std::string_view language,
               std::vector<ShapedGlyph>& glyphs);

} // namespace engine
