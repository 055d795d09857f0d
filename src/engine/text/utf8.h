// UTF-8 in and out. Text from content and from the game is UTF-8; layout works
// on code points. Decoding never fails: a malformed sequence becomes U+FFFD.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Reads the code point at `at` and moves `at` past it. Overlong forms,
/// surrogates, values above U+10FFFF and cut sequences give REPLACEMENT and
/// consume one byte, so the rest of the text still reads.
char32_t Next(std::string_view text, std::size_t& at) noexcept;

/// True when the text is well-formed UTF-8.
bool IsValid(std::string_view text) noexcept;

} // namespace engine::Utf8
