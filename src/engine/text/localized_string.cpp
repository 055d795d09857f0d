#include <algorithm>

#include <engine/text/localization.h>
#include <engine/text/localized_string.h>

namespace engine {

LocalizedString::LocalizedString(std::string table, std::string entry)
    : _table(std::move(table))
    , _entry(std::move(entry)) {}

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

const TextValue* LocalizedString::Find(std::string_view name) const {
    const auto found =
        std::ranges::find_if(_variables, [&](const TextVariable& v) { return v.name == name; });
    return found == _variables.end() ? nullptr : &found->value;
}

std::string LocalizedString::Resolve() const {
    return Localization::Current().Resolve(*this);
}

std::optional<Value> FieldKind<LocalizedString>::Read(const ContentNode& node, ReadContext& context) {
    if (node.IsNull()) return Value::Leaf(LocalizedString());
    const std::size_t slash = node.IsScalar() ? node.text.find('/') : std::string::npos;
    if (slash == std::string::npos || slash == 0 || slash + 1 == node.text.size()) {
        context.Error(node, "expected a table and an entry as \"Table/Entry\", got " + node.Describe());
        return std::nullopt;
    }
    return Value::Leaf(LocalizedString(node.text.substr(0, slash), node.text.substr(slash + 1)));
}

} // namespace engine
