/*
 * Copies the text from left to right and replaces each placeholder whose variable is given. At a
 * brace it tries a doubled brace first, then a well-formed placeholder, and otherwise writes the
 * brace as plain text. Inserted values go straight to the result and are not scanned again, so a
 * value that contains "{name}" appears just so.
 */
#include <algorithm>

#include <engine/core/log.h>
#include <engine/text/text_template.h>

namespace engine {
namespace {

// Compares plain ASCII ranges, so the result does not depend on the locale and the bytes of a
// multi-byte UTF-8 character are refused.
bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}

bool IsName(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, IsNameCharacter);
}

} // namespace

std::string FillPlaceholders(std::string_view text, std::span<const TextVariable> variables,
                             const TextFormatters& formatters, const NumberCulture& culture,
                             std::string_view context) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        // Must come before the search for a placeholder: "{{name}}" then gives "{name}" instead of
        // inserting a variable.
        if ((c == '{' || c == '}') && at + 1 < text.size() && text[at + 1] == c) {
            result += c;
            at += 2;
            continue;
        }
        const std::size_t close = c == '{' ? text.find('}', at + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            result += c;
            ++at;
            continue;
        }
        const std::string_view inside = text.substr(at + 1, close - at - 1);
        const std::size_t colon = inside.find(':');
        // Without a colon the count is npos, which takes everything inside the braces.
        const std::string_view name = inside.substr(0, colon);
        const std::string_view formatterName =
            colon == std::string_view::npos ? std::string_view() : inside.substr(colon + 1);
        // Only the brace is written here and scanning goes on right after it, so a later
        // placeholder is still found: in "{a {b}" the first brace stays and {b} is filled. An
        // empty formatter, as in "{a:}", is also refused.
        if (!IsName(name) || (colon != std::string_view::npos && !IsName(formatterName))) {
            result += c;
            ++at;
            continue;
        }
        const auto variable =
            std::ranges::find_if(variables, [&](const TextVariable& entry) { return entry.name == name; });
        if (variable == variables.end()) {
            result.append(text.substr(at, close - at + 1));
        } else {
            bool written = false;
            if (!formatterName.empty()) {
                if (const TextFormatter* formatter = formatters.Find(formatterName)) {
                    const std::size_t mark = result.size();
                    written = formatter->TryFormat(variable->value, culture, result);
                    if (!written) result.resize(mark); // a declining formatter leaves no trace
                } else {
                    Log::Warning("No formatter is named \"" + std::string(formatterName) + "\"; " +
                                     std::string(context) + " writes {" + std::string(name) + "} as it is.",
                                 "text");
                }
            }
            // Reached without a formatter name, with an unknown one, or after the formatter
            // declined.
            if (!written) AppendDefaultText(variable->value, culture, result);
        }
        at = close + 1;
    }
    return result;
}

} // namespace engine
