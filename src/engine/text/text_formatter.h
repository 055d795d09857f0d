// Formatters: named ways to write a variable, chosen by a localized text as
// `{name:formatter}`, e.g. "Deals {value:percentage} more damage". The game
// registers its own at start-up (Localization::AddFormatter):
//
//   class PercentageFormatter final : public engine::TextFormatter {
//   public:
//       bool TryFormat(const engine::TextValue& value, const engine::NumberCulture& culture,
//                      std::string& output) const override;  // 0.15 -> "15%"
//   };
//   localization.AddFormatter({"percentage", "percent"}, std::make_shared<PercentageFormatter>());
#pragma once

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <engine/text/number_culture.h>
#include <engine/text/text_variable.h>

namespace engine {

class TextFormatter {
public:
    virtual ~TextFormatter() = default;
    /// Appends the value's text to `output` and returns true, or returns false
    /// (appending nothing) to leave a value it does not handle to the default text.
    virtual bool TryFormat(const TextValue& value, const NumberCulture& culture,
                           std::string& output) const = 0;
};

/// The formatters by name.
class TextFormatters {
public:
    /// Registers a formatter under each name. Raises ArgumentNullError without
    /// a formatter and ArgumentError for an empty name or one already taken.
    void Add(std::initializer_list<std::string_view> names, std::shared_ptr<const TextFormatter> formatter);
    /// The formatter of this name, or nullptr.
    const TextFormatter* Find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<const TextFormatter>, std::less<>> _byName;
};

/// The default text of a value: a text as it is, a whole number in plain
/// digits ("-1500"), and a floating-point number in its shortest exact form
/// with the culture's decimal separator ("0.15", "1e+20", "inf").
void AppendDefaultText(const TextValue& value, const NumberCulture& culture, std::string& output);

} // namespace engine
