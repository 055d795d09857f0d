// Names of shader properties and keywords, turned into small numbers once per
// process so that drawing compares numbers, not strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A set of keywords, one bit each.
using KeywordSet = std::uint64_t;

namespace ShaderIds {

/// The number of a property name ("_OutlineColor"); the same name always gives the same number.
int Property(std::string_view name);
const std::string& PropertyName(int id);

/// The number of a keyword (0 to 63). Raises InvalidOperationError past 64 distinct keywords.
int Keyword(std::string_view name);
const std::string& KeywordName(int bit);
inline KeywordSet KeywordBit(std::string_view name) {
    return KeywordSet{1} << Keyword(name);
}

} // namespace ShaderIds
} // namespace engine
