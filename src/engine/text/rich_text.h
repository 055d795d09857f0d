// Colour tags in displayed text. `<color=#rrggbb>` or `<color=#rrggbbaa>`
// (hex digits in either case) colours what follows until its `</color>`;
// tags nest, and a `</color>` with nothing open is dropped. Anything else
// that looks like a tag is shown as it is written.
//
//   "Deals <color=#ff4040>15%</color> more damage"
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <engine/core/math_types.h>

namespace engine {

struct RichText {
    std::u32string text;       ///< The code points to show, tags removed.
    std::vector<Color> colors; ///< The colour of each code point, parallel to `text`.
};

/// Removes the tags of UTF-8 text; untagged code points take `color`.
RichText ParseRichText(std::string_view text, Color color);
/// The same into `result`, whose storage is reused.
void ParseRichText(std::string_view text, Color color, RichText& result);

} // namespace engine
