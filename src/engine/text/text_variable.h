// Named values that a localized text inserts where it writes `{name}`.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

/// Texts are inserted as they are; numbers in the current number culture
/// unless a formatter writes them (text_formatter.h).
using TextValue =
    std::variant<std::string, float, double, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t>;

struct TextVariable {
    std::string name;
    TextValue value;
    friend bool operator==(const TextVariable&, const TextVariable&) = default;
};

} // namespace engine
