// ContentNode: one value of a content file as the readers see it, with its line.
// The YAML reader builds these trees; nothing else in the engine touches YAML.
// Map keys are unique: the reader reports a repeated key and keeps the first.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ContentNode {
    enum class Kind : std::uint8_t { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// A scalar's text, as written.
    std::string text;
    /// Quoted or tagged scalars are always text, never a number or a truth value.
    bool quoted = false;
    /// 1-based line of the value in its file.
    int line = 0;
    /// A list's elements, or a map's values in file order.
    std::vector<ContentNode> items;
    /// A map's keys, parallel to `items`.
    std::vector<std::string> keys;
    /// The 1-based line of each key, parallel to `keys`.
    std::vector<int> keyLines;

    bool IsNull() const noexcept { return kind == Kind::Null; }
    bool IsScalar() const noexcept { return kind == Kind::Scalar; }
    bool IsList() const noexcept { return kind == Kind::List; }
    bool IsMap() const noexcept { return kind == Kind::Map; }
    /// A scalar that may be read as a number or a truth value.
    bool IsPlainScalar() const noexcept { return kind == Kind::Scalar && !quoted; }

    /// The value under a map key, or nullptr.
    const ContentNode* Find(std::string_view key) const noexcept {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) return &items[i];
        }
        return nullptr;
    }

    /// How error messages show the value: "soon" (quoted), a list, a map, nothing.
    std::string Describe() const {
        switch (kind) {
        case Kind::Null:
            return "nothing";
        case Kind::Scalar:
            return "\"" + text + "\"";
        case Kind::List:
            return "a list";
        case Kind::Map:
            return "a map";
        }
        return "nothing";
    }
};

} // namespace engine
