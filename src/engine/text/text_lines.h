// Breaking shaped text into lines: greedy, at the last break opportunity that
// fits, and inside a word only when the word alone is wider than the line.
// Spaces at the end of a line hang past its width.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <engine/text/line_breaks.h>
#include <engine/text/text_shaper.h>

namespace engine {

struct TextLine {
    std::size_t begin = 0; ///< The line's first glyph.
    std::size_t end = 0;   ///< One past its last glyph.
    float width = 0.f;     ///< Its advance in ems, without spaces at its end.
};

/// Lines of the glyphs of `text`, wrapping at `maxWidth` ems (infinity: only
/// at newlines). An empty text has no line; a newline at the end adds an
/// empty one.
std::vector<TextLine> BreakLines(std::span<const ShapedGlyph> glyphs, std::u32string_view text,
                                 std::span<const LineBreak> breaks, float maxWidth);
/// The same into `lines`, whose storage is reused.
void BreakLines(std::span<const ShapedGlyph> glyphs, std::u32string_view text,
                std::span<const LineBreak> breaks, float maxWidth, std::vector<TextLine>& lines);

} // namespace engine
