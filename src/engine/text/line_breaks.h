// Where lines may end, by the Unicode line breaking rules (libunibreak):
// between words, between most Chinese and Japanese characters but not before
// closing punctuation, and always after a newline. Korean breaks between words
// only, never inside one.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LineBreak : std::uint8_t {
    Must,  ///< A line ends here (after a newline).
    Allow, ///< A line may end here.
    None,  ///< A line may not end here.
};

/// For each code point, whether a line may end after it. `language` is a
/// locale code ("en", "ja", "zh-Hans") or empty. The end of the text is not a
/// break: the last entry says only whether the last code point is a newline.
std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language);
/// The same into `result`, whose storage is reused.
void FindLineBreaks(std::u32string_view text, std::string_view language, std::vector<LineBreak>& result);

/// Code points that end a line: line feed, carriage return, vertical tab, form
/// feed, next line, and the line and paragraph separators.
bool IsNewline(char32_t codePoint) noexcept;

} // namespace engine
