// TextStyle: how a text is set, as a plain record that content can author
// (registered by RegisterTextTypes, alignments by their value names).
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>

namespace engine {

template <class T>
class Schema;

enum class HorizontalAlignment : std::uint8_t { Left, Center, Right };
enum class VerticalAlignment : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    /// The font size: the em, in the units of the box it is laid out in (canvas pixels). A size
    /// of 0 or less lays out nothing.
    float size = 36.f;
    /// Takes the largest size from minSize to maxSize at which the text fits its box
    /// (minSize when none does) instead of `size`.
    bool autoSize = false;
    float minSize = 18.f;
    float maxSize = 72.f;
    /// Breaks lines that are wider than the box; newlines break lines either way.
    bool wrap = true;
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    /// The colour of text outside colour tags.
    Color color = Color::White();
    /// How far the outline reaches past the glyphs' edges, in ems (0: none). The
    /// distance fields hold at most MAX_OUTLINE_WIDTH (text_layout.h); wider outlines are cut to it.
    float outlineWidth = 0.f;
    Color outlineColor = Color::Black();

    static void Describe(Schema<TextStyle>& schema);
    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace engine
