// LocalizedString: a reference to an entry of a string table, with the
// variables that its text inserts. Content writes one as "Table/Entry":
//
//   components:
//     SkillView: { name: Skills/Speed.Name, description: Skills/Speed.Description }
//
// Variables are added or changed at run time and copied with the string:
//
//   engine::LocalizedString objective("Tasks", "TaskObjective.KillEnemies");
//   objective.Set("value", std::string("20"));
//   std::string text = objective.Resolve();   // "Kill 20 enemies"
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <engine/content/field_kind.h>
#include <engine/text/text_variable.h>

namespace engine {

class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string table, std::string entry);

    const std::string& Table() const noexcept { return _table; }
    const std::string& Entry() const noexcept { return _entry; }
    /// True without a table or an entry: the reference names nothing.
    bool IsEmpty() const noexcept { return _table.empty() || _entry.empty(); }

    /// Adds the variable, or gives an existing one of that name this value (of any type).
    void Set(std::string_view name, TextValue value);
    /// Removes the variable; false when there was none.
    bool Remove(std::string_view name);
    const TextValue* Find(std::string_view name) const;
    std::span<const TextVariable> Variables() const noexcept { return _variables; }

    /// The entry's text in the selected locale of the current world's
    /// localization, variables filled in (Localization::Resolve).
    std::string Resolve() const;

    friend bool operator==(const LocalizedString&, const LocalizedString&) = default;

private:
    std::string _table;
    std::string _entry;
    std::vector<TextVariable> _variables;
};

/// Read from "Table/Entry" (split at the first '/'), or from a map that also gives the text's
/// first variables, `{ ref: Table/Entry, variables: { value: 0 } }` (plain numbers are floats,
/// the rest text); nothing is the empty reference.
template <>
struct FieldKind<LocalizedString> : LeafKind<LocalizedString> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

} // namespace engine
