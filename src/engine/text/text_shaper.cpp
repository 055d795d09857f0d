/*
 * Turns code points into positioned glyphs in two steps: first every code point is given a font
 * index, then each stretch of equal indices is shaped as one HarfBuzz run. Runs are handled from
 * the start of the text to its end and append to one vector. The working arrays and the HarfBuzz
 * buffer are static, so all calls share them and must take place one at a time.
 */
#include <engine/core/errors.h>
#include <engine/text/font_native.h>
#include <engine/text/line_breaks.h>
#include <engine/text/text_shaper.h>

namespace engine {
namespace {

struct BufferDeleter {
    void operator()(hb_buffer_t* buffer) const noexcept { hb_buffer_destroy(buffer); }
};

/// Code points that belong with the glyphs before them rather than picking a font of their own.
bool JoinsPrevious(char32_t c) {
    if (c < 0x20 || c == U' ' || (c >= 0x7F && c < 0xA0) || c == 0x3000 || IsNewline(c)) return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
        return true;
    default:
        return false;
    }
}

// Returns the index of the first font that has the glyph. Index 0 is also the answer when no font
// has it, which needs a chain that is not empty; ShapeText checks that first.
std::uint32_t PickFont(char32_t c, std::span<const Font* const> fonts) {
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        if (fonts[i]->HasGlyph(c)) return static_cast<std::uint32_t>(i);
    }
    return 0;
}

} // namespace

std::vector<ShapedGlyph> ShapeText(std::u32string_view text, std::span<const Font* const> fonts,
                                   std::string_view language) {
    std::vector<ShapedGlyph> glyphs;
    ShapeText(text, fonts, language, glyphs);
    return glyphs;
}

void ShapeText(std::u32string_view text, std::span<const Font* const> fonts, std::string_view language,
               std::vector<ShapedGlyph>& glyphs) {
    // Checked before `glyphs` is cleared, so a caller that gets the error still has its old
    // content.
    if (fonts.empty()) throw ArgumentError("Shaping needs at least one font.");
    glyphs.clear();
    if (text.empty()) return;

    // What HarfBuzz reads: controls become spaces, and the whole text is context for every run.
    // These and the buffer are kept between calls, since texts are shaped often.
    static std::vector<hb_codepoint_t> points;
    static std::vector<std::uint32_t> fontOf;
    static const std::unique_ptr<hb_buffer_t, BufferDeleter> buffer(hb_buffer_create());
    points.resize(text.size());
    fontOf.resize(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        points[i] = (c < 0x20 || IsNewline(c)) ? U' ' : static_cast<hb_codepoint_t>(c);
        // The first code point has nothing before it and picks for itself, even when it is a space
        // or a mark. Later joining ones copy their neighbour: an accent after a letter from font 1
        // stays in font 1, so both land in one run and can be combined.
        fontOf[i] = i > 0 && JoinsPrevious(c) ? fontOf[i - 1] : PickFont(c, fonts);
    }

    const hb_language_t hbLanguage =
        language.empty() ? hb_language_get_default()
                         : hb_language_from_string(language.data(), static_cast<int>(language.size()));
    // Only an estimate: ligatures give fewer glyphs than code points, and some fonts split one
    // code point into several.
    glyphs.reserve(text.size());
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = start + 1;
        while (end < text.size() && fontOf[end] == fontOf[start])
            ++end;
        const Font::Native& font = fonts[fontOf[start]]->Handles();

        // Clearing also drops the direction, script and language of the previous run, which is why
        // they are set again for each run.
        hb_buffer_clear_contents(buffer.get());
        // The whole text goes in with a range to shape, so clusters come back as indices into the
        // whole text and need no `start` added.
        hb_buffer_add_codepoints(buffer.get(), points.data(), static_cast<int>(points.size()),
                                 static_cast<unsigned>(start), static_cast<int>(end - start));
        // Right-to-left scripts are not laid out: every text runs left to right.
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_language(buffer.get(), hbLanguage);
        // Fills in only what is still unset: the script is guessed from the run, while the
        // direction and language given above stay.
        hb_buffer_guess_segment_properties(buffer.get());
        hb_shape(font.shaper, buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        // Scales font units to ems: an advance of 512 in a font of 1024 units per em becomes 0.5.
        const float em = 1.f / font.unitsPerEm;
        for (unsigned i = 0; i < count; ++i) {
            ShapedGlyph& glyph = glyphs.emplace_back();
            glyph.font = fontOf[start];
            glyph.glyph = infos[i].codepoint;
            glyph.cluster = infos[i].cluster;
            glyph.advance = static_cast<float>(positions[i].x_advance) * em;
            glyph.offset = {static_cast<float>(positions[i].x_offset) * em,
                            static_cast<float>(positions[i].y_offset) * em};
        }
        start = end;
    }
}

} // namespace engine
