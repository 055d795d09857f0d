/*
 * Builds a gradient from content's timed keys, leaving the sorting to Gradient's constructor and
 * passing a failed read on as nullopt.
 */
#include <engine/content/field_kind_timed_keys.h>
#include <engine/render/particles/field_kind_gradient.h>

namespace engine {

std::optional<Value> FieldKind<Gradient>::Read(const ContentNode& node, ReadContext& context) {
    std::optional<std::vector<GradientKey>> keys = ReadTimedKeys<GradientKey>(node, context);
    if (!keys) return std::nullopt;
    return Value::Leaf(Gradient(*keys));
}

} // namespace engine
