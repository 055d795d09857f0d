/*
 * Breaks lines in one pass over the glyphs, tracking the pen's width on the open line and the last
 * place where that line may break. A line closes when a visible glyph no longer fits or when a
 * mandatory break is reached. Glyphs, text and breaks must come from the same text, since each
 * glyph's cluster indexes both of the others.
 */
#include <engine/text/text_lines.h>

namespace engine {
namespace {

// Widths this close to the line's count as fitting, so a text measured for a box fits it.
constexpr float TOLERANCE = 1e-4f;

bool Hangs(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || IsNewline(c);
}

} // namespace

std::vector<TextLine> BreakLines(std::span<const ShapedGlyph> glyphs, std::u32string_view text,
                                 std::span<const LineBreak> breaks, float maxWidth) {
    std::vector<TextLine> lines;
    BreakLines(glyphs, text, breaks, maxWidth, lines);
    return lines;
}

void BreakLines(std::span<const ShapedGlyph> glyphs, std::u32string_view text,
                std::span<const LineBreak> breaks, float maxWidth, std::vector<TextLine>& lines) {
    lines.clear();
    if (text.empty()) return;

    const auto hangs = [&](std::size_t glyph) { return Hangs(text[glyphs[glyph].cluster]); };
    const auto advance = [&](std::size_t begin, std::size_t end) {
        float sum = 0.f;
        for (std::size_t i = begin; i < end; ++i)
            sum += glyphs[i].advance;
        return sum;
    };
    std::size_t begin = 0;
    bool canBreak = false;
    std::size_t breakAfter = 0;
    float pen = 0.f;
    // Closes the open line at `end` and starts the next one there. Hanging glyphs stay in the
    // line's range but not in its width. The pen is left alone, so each caller sets it afterwards.
    const auto finish = [&](std::size_t end) {
        std::size_t inked = end;
        while (inked > begin && hangs(inked - 1))
            --inked;
        lines.push_back({begin, end, advance(begin, inked)});
        begin = end;
        canBreak = false;
    };

    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        // `i > begin` keeps at least one glyph on a line, however narrow the line is.
        if (!hangs(i) && i > begin && pen + glyph.advance > maxWidth + TOLERANCE) {
            if (canBreak) {
                finish(breakAfter + 1);
            } else {
                // A word wider than the line: cut it before this glyph's cluster.
                std::size_t cut = i;
                // A line made of a single cluster moves the cut back to `begin`; nothing is cut
                // then, and the line runs over rather than splitting the cluster.
                while (cut > begin && glyphs[cut - 1].cluster == glyph.cluster)
                    --cut;
                if (cut > begin) finish(cut);
            }
            // Glyphs between the break and this one have moved to the new line, so their width is
            // summed again.
            pen = advance(begin, i);
        }
        pen += glyph.advance;

        const bool lastOfCluster = i + 1 == glyphs.size() || glyphs[i + 1].cluster != glyph.cluster;
        if (!lastOfCluster) continue;
        const std::size_t next = i + 1 < glyphs.size() ? glyphs[i + 1].cluster : text.size();
        // A cluster can cover several code points, and the break after its last one counts: a
        // ligature at 3 followed by a cluster at 6 reads breaks[5].
        const std::size_t lastPoint = next > glyph.cluster ? next - 1 : glyph.cluster;
        if (breaks[lastPoint] == LineBreak::Must) {
            finish(i + 1);
            pen = 0.f;
        } else if (breaks[lastPoint] == LineBreak::Allow) {
            canBreak = true;
            breakAfter = i;
        }
    }
    // The last line, empty when the text ends with a newline.
    if (begin < glyphs.size() || breaks.back() == LineBreak::Must) finish(glyphs.size());
}

} // namespace engine
