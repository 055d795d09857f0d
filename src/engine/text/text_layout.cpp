/*
 * Turns a text request into glyph quads. The text is parsed, shaped and searched for line breaks
 * once, in units that do not depend on the font size; a size is then chosen by breaking and
 * measuring lines at candidate sizes. The chosen size is measured again, the glyphs of its lines
 * are handed to the atlas, and a pen walks each line to place quads. Texture coordinates stay in
 * atlas pixels until the end, when they are divided by the atlas size. The working buffers are
 * static and shared by all calls.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <engine/text/fallback_fonts.h>
#include <engine/text/line_breaks.h>
#include <engine/text/rich_text.h>
#include <engine/text/text_layout.h>
#include <engine/text/text_lines.h>
#include <engine/text/text_shaper.h>

namespace engine {
namespace {

// Auto-size halves the range this often: sizes within 1/4096 of it of the best.
constexpr int AUTO_SIZE_STEPS = 12;

// The parts of a text that stay the same at every size. The metrics are multiples of the font
// size, which is why auto-size can try many sizes without shaping again.
struct Shaped {
    RichText rich;
    std::vector<ShapedGlyph> glyphs;
    std::vector<LineBreak> breaks;
    float ascender = 0.f;
    float descender = 0.f;
    float lineHeight = 0.f;
};

struct Measured {
    std::vector<TextLine> lines;
    float width = 0.f;  ///< The widest line, in box units.
    float height = 0.f; ///< From the first line's top to the last line's bottom.
    bool fits = false;
};

/// Measures the text at a size into `result`, whose lines' storage is reused.
void Measure(const Shaped& text, const TextRequest& request, float size, Measured& result) {
    result.lines.clear();
    result.width = result.height = 0.f;
    result.fits = false;
    // Written as a negation so that NaN is refused too. The result then has no lines and does not
    // fit.
    if (!(size > 0.f) || !std::isfinite(size)) return;
    // Line breaking works in multiples of the font size: a box 300 wide at size 30 allows 10.
    // Without wrapping no width is too large.
    const float maxWidth = request.style.wrap ? request.box.x / size : std::numeric_limits<float>::infinity();
    BreakLines(text.glyphs, text.rich.text, text.breaks, maxWidth, result.lines);
    for (const TextLine& line : result.lines)
        result.width = std::max(result.width, line.width * size);
    if (!result.lines.empty()) {
        const auto gaps = static_cast<float>(result.lines.size() - 1);
        // Line height counts only between baselines. With ascender 1, descender -0.25, line height
        // 1.25 and three lines at size 20: (1.25 + 2 * 1.25) * 20 = 75.
        result.height = (text.ascender - text.descender + gaps * text.lineHeight) * size;
    }
    // Leaves room for float rounding, so a text exactly as large as its box still fits; at size 20
    // it is 0.003 units.
    const float tolerance = 1e-3f + 1e-4f * size;
    result.fits = result.width <= request.box.x + tolerance && result.height <= request.box.y + tolerance;
}

/// Auto-size's choice; `trial` is room for measuring.
float ChooseSize(const Shaped& text, const TextRequest& request, Measured& trial) {
    const TextStyle& style = request.style;
    if (!style.autoSize) return style.size;
    const auto fits = [&](float size) {
        Measure(text, request, size, trial);
        return trial.fits;
    };
    float low = style.minSize;
    float high = std::max(style.minSize, style.maxSize);
    // The largest size is tried first, so a text with enough room needs one measurement. If even
    // the smallest does not fit, it is used anyway and the text overflows.
    if (fits(high)) return high;
    if (!fits(low)) return low;
    // Throughout the search `low` fits and `high` does not, so the size returned is one that was
    // measured as fitting. From 10 to 40 the first try is 25; if it fits, the next is 32.5.
    for (int step = 0; step < AUTO_SIZE_STEPS; ++step) {
        const float middle = 0.5f * (low + high);
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

/// What laying out needs between its steps, kept from one text to the next so that a warm
/// layout allocates nothing (texts are laid out on one thread, one at a time).
struct Scratch {
    std::vector<const Font*> fonts;
    std::vector<GlyphKey> shown;
    Shaped text;
    Measured measured;
};

float AlignedX(HorizontalAlignment alignment, float boxWidth, float lineWidth) {
    switch (alignment) {
    case HorizontalAlignment::Left:
        return 0.f;
    case HorizontalAlignment::Center:
        return 0.5f * (boxWidth - lineWidth);
    case HorizontalAlignment::Right:
        return boxWidth - lineWidth;
    }
    return 0.f;
}

float BlockTop(VerticalAlignment alignment, float boxHeight, float blockHeight) {
    switch (alignment) {
    case VerticalAlignment::Top:
        return boxHeight;
    case VerticalAlignment::Middle:
        // With y up, the top is half the spare room below the box's top edge: box 80 and block 20
        // give 50, so the block spans 30 to 50.
        return 0.5f * (boxHeight + blockHeight);
    case VerticalAlignment::Bottom:
        return blockHeight;
    }
    return boxHeight;
}

} // namespace

TextLayout LayOutText(const TextRequest& request, GlyphAtlas& atlas) {
    TextLayout layout;
    LayOutText(request, atlas, layout);
    return layout;
}

void LayOutText(const TextRequest& request, GlyphAtlas& atlas, TextLayout& layout) {
    // Every field is reset before the first return, so a reused layout keeps nothing of its last
    // text when there is no font or the size is unusable.
    layout.quads.clear();
    layout.size = 0.f;
    layout.lines = 0;
    layout.bounds = {};
    layout.fits = true;
    layout.atlasSize = atlas.Size();
    if (request.fonts.empty() || !request.fonts.front()) return;
    static Scratch scratch;
    std::vector<const Font*>& fonts = scratch.fonts;
    fonts.clear();
    for (const auto& font : request.fonts) {
        if (font) fonts.push_back(font.get());
    }
    for (const auto& font : FallbackFonts::All()) {
        // A font the request already names keeps its earlier place. Shaped glyphs refer to fonts
        // by their index in this list, so it must not change until the quads are built.
        if (std::ranges::find(fonts, font.get()) == fonts.end()) fonts.push_back(font.get());
    }

    const TextStyle& style = request.style;
    Shaped& text = scratch.text;
    ParseRichText(request.text, style.color, text.rich);
    ShapeText(text.rich.text, fonts, request.language, text.glyphs);
    FindLineBreaks(text.rich.text, request.language, text.breaks);
    // The first font alone sets the line metrics, so glyphs from fallback fonts do not change the
    // line spacing.
    text.ascender = fonts.front()->Ascender();
    text.descender = fonts.front()->Descender();
    text.lineHeight = fonts.front()->LineHeight();

    Measured& measured = scratch.measured;
    const float size = ChooseSize(text, request, measured);
    if (!(size > 0.f) || !std::isfinite(size)) return;
    // `measured` holds the last size tried, which may not be the chosen one, so the lines are
    // broken again for `size`.
    Measure(text, request, size, measured);
    layout.size = size;
    layout.lines = static_cast<int>(measured.lines.size());
    layout.fits = measured.fits;

    // The glyphs the lines show, in the order they are placed, drawn together.
    std::vector<GlyphKey>& shown = scratch.shown;
    shown.clear();
    for (const TextLine& line : measured.lines) {
        for (std::size_t i = line.begin; i < line.end; ++i) {
            shown.push_back({fonts[text.glyphs[i].font], text.glyphs[i].glyph});
        }
    }
    atlas.Prepare(shown);

    const float outline = std::clamp(style.outlineWidth, 0.f, MAX_OUTLINE_WIDTH);
    // Converts the width from ems to distance-field pixels, then to a field value. Zero gives
    // SDF_EDGE; the maximum gives (128 - 0.9 * 128) / 255, about 0.05, so the edge stays above
    // zero.
    const float outlineEdge =
        SDF_EDGE - outline * Font::SDF_SIZE * 128.f / static_cast<float>(Font::SDF_SPREAD) / 255.f;
    const float top = BlockTop(style.vertical, request.box.y, measured.height);
    const float pixel = size / Font::SDF_SIZE; // box units per distance-field pixel
    float left = std::numeric_limits<float>::infinity();

    for (std::size_t index = 0; index < measured.lines.size(); ++index) {
        const TextLine& line = measured.lines[index];
        const float baseline = top - (text.ascender + static_cast<float>(index) * text.lineHeight) * size;
        float pen = AlignedX(style.horizontal, request.box.x, line.width * size);
        left = std::min(left, pen);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = text.glyphs[i];
            // A glyph with no atlas entry gives no quad, but the pen still moves on by its advance
            // below.
            if (const AtlasGlyph* placed = atlas.Find(*fonts[glyph.font], glyph.glyph)) {
                const AtlasRect& rect = placed->rect;
                GlyphQuad& quad = layout.quads.emplace_back();
                // Two scales meet here: shaping offsets are multiples of the font size, while the
                // atlas bearings and rectangle are in distance-field pixels.
                const float x = pen + glyph.offset.x * size + static_cast<float>(placed->left) * pixel;
                const float y = baseline + glyph.offset.y * size + static_cast<float>(placed->top) * pixel;
                quad.min = {x, y - static_cast<float>(rect.height) * pixel};
                quad.max = {x + static_cast<float>(rect.width) * pixel, y};
                // In atlas pixels until the atlas has taken every glyph of this text.
                quad.uvMin = {static_cast<float>(rect.x), static_cast<float>(rect.y)};
                quad.uvMax = {static_cast<float>(rect.x + rect.width),
                              static_cast<float>(rect.y + rect.height)};
                // `cluster` counts code points after the tags are removed, the same index that
                // `colors` uses.
                quad.color = text.rich.colors[glyph.cluster];
                quad.outlineColor = style.outlineColor;
                quad.outlineEdge = outlineEdge;
                quad.cluster = glyph.cluster;
                quad.line = static_cast<std::uint32_t>(index);
            }
            pen += glyph.advance * size;
        }
    }

    // Read again because Prepare may have changed the size since the start; the stored size has to
    // be the one the coordinates are divided by.
    layout.atlasSize = atlas.Size();
    const Vector2 atlasSize(layout.atlasSize);
    for (GlyphQuad& quad : layout.quads) {
        quad.uvMin /= atlasSize;
        quad.uvMax /= atlasSize;
    }
    // Without lines `left` is still infinity, so the bounds stay at their reset value.
    if (!measured.lines.empty())
        layout.bounds = {left, top - measured.height, measured.width, measured.height};
}

} // namespace engine
