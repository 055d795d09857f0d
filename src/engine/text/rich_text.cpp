/*
 * Splits tagged UTF-8 into code points and one colour for each, in a single pass. At a '<' the
 * scan tries an opening tag, then a closing one, and takes one code point as text when neither
 * matches. Open colours form a stack whose top colours the text; the caller's colour applies while
 * it is empty.
 */
#include <optional>

#include <engine/text/rich_text.h>
#include <engine/text/utf8.h>

namespace engine {
namespace {

constexpr std::string_view OPEN = "<color=#";
constexpr std::string_view CLOSE = "</color>";

std::optional<int> HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return std::nullopt;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        // Only `text` is lowered, so `prefix` must be in lower case already, as OPEN and CLOSE
        // are.
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

/// The colour of an opening tag at the start of `text` and the tag's length.
std::optional<std::pair<Color, std::size_t>> OpeningTag(std::string_view text) {
    if (!StartsWithIgnoringCase(text, OPEN)) return std::nullopt;
    const std::size_t close = text.find('>', OPEN.size());
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view hex = text.substr(OPEN.size(), close - OPEN.size());
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    float channels[4] = {0.f, 0.f, 0.f, 1.f};
    for (std::size_t i = 0; i < hex.size(); i += 2) {
        const auto high = HexDigit(hex[i]);
        const auto low = HexDigit(hex[i + 1]);
        if (!high || !low) return std::nullopt;
        // Two digits make a channel: "ff4040" gives 255/255 = 1, then 64/255 = about 0.25 twice.
        // With six digits alpha keeps its initial 1.
        channels[i / 2] = static_cast<float>(*high * 16 + *low) / 255.f;
    }
    return std::pair{Color{channels[0], channels[1], channels[2], channels[3]}, close + 1};
}

} // namespace

RichText ParseRichText(std::string_view text, Color color) {
    RichText result;
    ParseRichText(text, color, result);
    return result;
}

void ParseRichText(std::string_view text, Color color, RichText& result) {
    result.text.clear();
    result.colors.clear();
    // A code point takes at least one byte, so the byte count is enough room for both arrays.
    result.text.reserve(text.size());
    result.colors.reserve(text.size());
    // The tags open at this point, innermost last; kept between calls, since texts are parsed often.
    static std::vector<Color> open;
    // Drops colours left by an earlier text with unclosed tags, which would otherwise colour this
    // one.
    open.clear();
    for (std::size_t at = 0; at < text.size();) {
        if (text[at] == '<') {
            const std::string_view rest = text.substr(at);
            if (const auto tag = OpeningTag(rest)) {
                open.push_back(tag->first);
                at += tag->second;
                continue;
            }
            if (StartsWithIgnoringCase(rest, CLOSE)) {
                if (!open.empty()) open.pop_back();
                at += CLOSE.size();
                continue;
            }
        }
        // Next moves `at` past the code point; the loop has no other step for plain text. Pushing
        // to both arrays together keeps them parallel.
        result.text.push_back(Utf8::Next(text, at));
        result.colors.push_back(open.empty() ? color : open.back());
    }
}

} // namespace engine
