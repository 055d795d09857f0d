#include <linebreak.h>

#include <engine/text/line_breaks.h>

namespace engine {
namespace {

bool IsHangul(char32_t c) noexcept {
    return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

bool IsSpace(char32_t c) noexcept {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0x00A0;
}

/// Korean is written with spaces between words and breaks only there: the rules' default of
/// breaking between any two syllables would cut words in half.
void KeepKoreanWordsWhole(std::u32string_view text, std::vector<LineBreak>& breaks) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (breaks[i] == LineBreak::Allow && !IsSpace(text[i]) &&
            (IsHangul(text[i]) || IsHangul(text[i + 1])))
            breaks[i] = LineBreak::None;
    }
}

} // namespace

bool IsNewline(char32_t c) noexcept {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language) {
    std::vector<LineBreak> result;
    FindLineBreaks(text, language, result);
    return result;
}

void FindLineBreaks(std::u32string_view text, std::string_view language, std::vector<LineBreak>& result) {
    static const bool initialised = [] {
        init_linebreak();
        return true;
    }();
    (void)initialised;

    // The library's input and output, kept between calls, since texts are laid out often.
    static std::vector<utf32_t> points;
    static std::vector<char> breaks;
    static std::string lang;
    points.assign(text.begin(), text.end());
    breaks.assign(points.size(), 0);
    lang.assign(language);
    if (!points.empty()) {
        set_linebreaks_utf32(points.data(), points.size(), lang.empty() ? nullptr : lang.c_str(),
                             breaks.data());
    }
    result.assign(points.size(), LineBreak::None);
    for (std::size_t i = 0; i < points.size(); ++i) {
        switch (breaks[i]) {
        case LINEBREAK_MUSTBREAK:
            result[i] = LineBreak::Must;
            break;
        case LINEBREAK_ALLOWBREAK:
            result[i] = LineBreak::Allow;
            break;
        default:
            result[i] = LineBreak::None;
        }
    }
    // The library marks the end of the text as a forced break; only a newline there is one.
    if (!text.empty()) result.back() = IsNewline(text.back()) ? LineBreak::Must : LineBreak::None;
    if (language == "ko" || language.starts_with("ko-")) KeepKoreanWordsWhole(text, result);
}

} // namespace engine
