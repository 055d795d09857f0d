#include <linebreak.h>

#include <engine/text/line_breaks.h>

namespace engine {

bool IsNewline(char32_t c) noexcept {
    return c == U'\n' || c == U'\r' || c == U'\v' || c == U'\f' || c == 0x85 || c == 0x2028 || c == 0x2029;
}

std::vector<LineBreak> FindLineBreaks(std::u32string_view text, std::string_view language) {
    static const bool initialised = [] {
        init_linebreak();
        return true;
    }();
    (void)initialised;

    std::vector<utf32_t> points(text.begin(), text.end());
    std::vector<char> breaks(points.size());
    const std::string lang(language);
    if (!points.empty()) {
        set_linebreaks_utf32(points.data(), points.size(), lang.empty() ? nullptr : lang.c_str(),
                             breaks.data());
    }
    std::vector<LineBreak> result(points.size(), LineBreak::None);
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
    return result;
}

} // namespace engine
