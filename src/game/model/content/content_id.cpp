/*
 * Converts content identifiers between their two 64-bit words and their text. Parse checks the
 * whole text before converting either half, and ToString writes both words back, so upper-case
 * input comes out in lower case.
 */
#include <game/model/content/content_id.h>

namespace game::model {
namespace {

constexpr char DIGITS[] = "0123456789abcdef";

int HexValue(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Expects digits that IsText has accepted: a -1 from HexValue would flood the word with ones.
std::uint64_t ParseWord(std::string_view digits) noexcept {
    std::uint64_t word = 0;
    for (const char c : digits)
        word = (word << 4) | static_cast<std::uint64_t>(HexValue(c));
    return word;
}

void WriteWord(std::uint64_t word, char* out) noexcept {
    // Fills from the last digit back, so 0xff gives fourteen zeros and then ff.
    for (int i = 15; i >= 0; --i) {
        out[i] = DIGITS[word & 0xf];
        word >>= 4;
    }
}

} // namespace

bool ContentId::IsText(std::string_view text) noexcept {
    if (text.size() != TEXT_LENGTH) return false;
    for (const char c : text) {
        if (HexValue(c) < 0) return false;
    }
    return true;
}

std::optional<ContentId> ContentId::Parse(std::string_view text) noexcept {
    if (!IsText(text)) return std::nullopt;
    return ContentId{ParseWord(text.substr(0, 16)), ParseWord(text.substr(16))};
}

std::string ContentId::ToString() const {
    std::string text(TEXT_LENGTH, '0');
    WriteWord(high, text.data());
    WriteWord(low, text.data() + 16);
    return text;
}

} // namespace game::model
