/*
 * Decodes UTF-8 one code point at a time, and checks a whole text by decoding it to the end. Next
 * needs `at` to be inside the text, as it reads the lead byte without a check.
 */
#include <engine/text/utf8.h>

namespace engine::Utf8 {

char32_t Next(std::string_view text, std::size_t& at) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        // The lead byte gives the length, its payload bits and the smallest value that needs this
        // length. E2 82 AC starts with 2, then becomes 0x82 and 0x20AC.
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        ++at;
        return REPLACEMENT;
    }
    if (text.size() - at < length) {
        ++at;
        return REPLACEMENT;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = byte(at + i);
        if ((next & 0xC0) != 0x80) {
            // Skips the lead byte only, so the byte that broke the sequence is read afresh: C3 41
            // gives U+FFFD, then 'A'.
            ++at;
            return REPLACEMENT;
        }
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++at;
        return REPLACEMENT;
    }
    at += length;
    return value;
}

bool IsValid(std::string_view text) noexcept {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t start = at;
        // A well-formed U+FFFD takes three bytes; a malformed sequence reads as one.
        if (Next(text, at) == REPLACEMENT && at - start == 1) return false;
    }
    return true;
}

} // namespace engine::Utf8
