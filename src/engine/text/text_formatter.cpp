/*
 * Keeps formatters by name and writes values that need no formatter. One formatter object can be
 * shared by several names, and Find lends a plain pointer that the registry keeps alive.
 * AppendDefaultText picks the form by the type held in the variant and adds to the output without
 * clearing it.
 */
#include <fmt/format.h>

#include <engine/core/errors.h>
#include <engine/text/text_formatter.h>

namespace engine {

void TextFormatters::Add(std::initializer_list<std::string_view> names,
                         std::shared_ptr<const TextFormatter> formatter) {
    if (!formatter) throw ArgumentNullError("formatter");
    for (const std::string_view name : names) {
        if (name.empty()) throw ArgumentError("A formatter's name cannot be empty.");
        if (_byName.contains(name)) {
            throw ArgumentError("A formatter is registered as \"" + std::string(name) + "\" already.");
        }
    }
    // Names are added only after all have passed the checks, so a rejected name leaves none of its
    // list registered.
    for (const std::string_view name : names)
        _byName.emplace(std::string(name), formatter);
}

const TextFormatter* TextFormatters::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? nullptr : found->second.get();
}

void AppendDefaultText(const TextValue& value, const NumberCulture& culture, std::string& output) {
    std::visit(
        [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, std::string>) {
                output += held;
            } else if constexpr (std::is_floating_point_v<T>) {
                // fmt's "{}" is the shortest text that reads back as the same number, in no locale.
                const std::string text = fmt::format("{}", held);
                for (const char c : text) {
                    // With "," as separator, 0.15 becomes "0,15"; "1e+20" and "inf" have no point
                    // and stay as they are. The separator may be several bytes long, so it is
                    // appended as a string.
                    if (c == '.') {
                        output += culture.decimalSeparator;
                    } else {
                        output += c;
                    }
                }
            } else {
                output += fmt::format("{}", held);
            }
        },
        value);
}

} // namespace engine
