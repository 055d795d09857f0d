// The checks behind every scalar field kind. Each reports what is wrong with
// the node (wrong kind, out of the type's range, outside the field's rules) and
// gives nothing in that case, so that the member keeps its default.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <typeindex>

#include <engine/content/content_node.h>
#include <engine/content/field_context.h>

namespace engine::detail {

std::optional<bool> ReadBool(const ContentNode& node, ReadContext& context);
/// A whole number in decimal or 0x hexadecimal, within [minimum, maximum] and the field's rules.
std::optional<std::int64_t> ReadSigned(const ContentNode& node, ReadContext& context, std::int64_t minimum,
                                       std::int64_t maximum);
std::optional<std::uint64_t> ReadUnsigned(const ContentNode& node, ReadContext& context,
                                          std::uint64_t maximum);
/// A number; .inf, -.inf and .nan are numbers too, but not-a-number lies outside every range rule.
std::optional<float> ReadFloat(const ContentNode& node, ReadContext& context);
std::optional<double> ReadDouble(const ContentNode& node, ReadContext& context);
std::optional<std::string> ReadText(const ContentNode& node, ReadContext& context);
/// The value of an enum's value name; `typeName` names an enum type that was never registered.
std::optional<std::int64_t> ReadEnum(const ContentNode& node, ReadContext& context, std::type_index type,
                                     const std::string& typeName);

} // namespace engine::detail
