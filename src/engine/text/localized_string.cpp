/*
 * Holds a reference to a table entry with its named variables, and reads one from content. A field
 * is either the bare text "Table/Entry" or a map with ref and variables; both go through
 * ReadReference, and the map form then adds each variable by Set. The object stores no translated
 * text: Resolve asks the current Localization each time, so the result follows the selected
 * language.
 */
#include <algorithm>
#include <charconv>
#include <system_error>

#include <engine/text/localization.h>
#include <engine/text/localized_string.h>

namespace engine {

LocalizedString::LocalizedString(std::string table, std::string entry)
    : _table(std::move(table))
    , _entry(std::move(entry)) {}

// Names stay unique because a second Set replaces the value in place, which also keeps the
// variable's position.
void LocalizedString::Set(std::string_view name, TextValue value) {
    const auto found =
        std::ranges::find_if(_variables, [&](const TextVariable& v) { return v.name == name; });
    if (found != _variables.end()) {
        found->value = std::move(value);
    } else {
        _variables.push_back({std::string(name), std::move(value)});
    }
}

bool LocalizedString::Remove(std::string_view name) {
    return std::erase_if(_variables, [&](const TextVariable& v) { return v.name == name; }) > 0;
}

// The pointer leads into _variables, so a later Set or Remove may leave it dangling.
const TextValue* LocalizedString::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_variables, [&](const TextVariable& v) { return v.name == name; });
    return found == _variables.end() ? nullptr : &found->value;
}

std::string LocalizedString::Resolve() const {
    return Localization::Current().Resolve(*this);
}

namespace {

std::optional<LocalizedString> ReadReference(const ContentNode& node, ReadContext& context) {
    const std::size_t slash = node.IsScalar() ? node.text.find('/') : std::string::npos;
    // The first slash splits: "Menu/Main/Start" gives table "Menu" and entry "Main/Start".
    // "/Start" and "Menu/" are refused, since neither half may be empty.
    if (slash == std::string::npos || slash == 0 || slash + 1 == node.text.size()) {
        context.Error(node, "expected a table and an entry as \"Table/Entry\", got " + node.Describe());
        return std::nullopt;
    }
    return LocalizedString(node.text.substr(0, slash), node.text.substr(slash + 1));
}

// A plain number is a float variable (formatters such as "percentage" take it); anything else
// is inserted as text.
TextValue ReadVariable(const ContentNode& node) {
    if (node.IsPlainScalar()) {
        float number = 0.f;
        const char* end = node.text.data() + node.text.size();
        const auto [at, error] = std::from_chars(node.text.data(), end, number);
        // The number must fill the whole text: "1.5" becomes a float, while "12px" stops at the p
        // and stays text, as does a value outside the range of float.
        if (error == std::errc() && at == end) return number;
    }
    return node.text;
}

} // namespace

std::optional<Value> FieldKind<LocalizedString>::Read(const ContentNode& node, ReadContext& context) {
    // A null field is a valid empty reference; failure is nullopt, returned after an error has
    // gone to the context.
    if (node.IsNull()) return Value::Leaf(LocalizedString());
    if (!node.IsMap()) {
        std::optional<LocalizedString> string = ReadReference(node, context);
        if (!string) return std::nullopt;
        return Value::Leaf(std::move(*string));
    }
    // Unknown keys are refused before ref is looked up, so a misspelt "ref" is reported by the
    // name it was given and not as a missing ref.
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (node.keys[i] != "ref" && node.keys[i] != "variables") {
            context.Error(node.items[i],
                          "a localized string has no \"" + node.keys[i] + "\"; expected ref and variables");
            return std::nullopt;
        }
    }
    const ContentNode* ref = node.Find("ref");
    if (!ref) {
        context.Error(node, "expected \"ref: Table/Entry\" and optional \"variables\"");
        return std::nullopt;
    }
    std::optional<LocalizedString> string = ReadReference(*ref, context);
    if (!string) return std::nullopt;
    if (const ContentNode* variables = node.Find("variables")) {
        if (!variables->IsMap()) {
            context.Error(*variables,
                          "expected a map of variable names to values, got " + variables->Describe());
            return std::nullopt;
        }
        for (std::size_t i = 0; i < variables->keys.size(); ++i) {
            const ContentNode& value = variables->items[i];
            if (!value.IsScalar()) {
                context.Error(value, "expected a number or a text for {" + variables->keys[i] + "}, got " +
                                         value.Describe());
                return std::nullopt;
            }
            string->Set(variables->keys[i], ReadVariable(value));
        }
    }
    return Value::Leaf(std::move(*string));
}

} // namespace engine
