/*
 * Reads the keys through ReadTimedKeys, so a Curve is built only when every key's time is finite.
 */
#include <engine/content/field_kind_curve.h>
#include <engine/content/field_kind_timed_keys.h>

namespace engine {

std::optional<Value> FieldKind<Curve>::Read(const ContentNode& node, ReadContext& context) {
    std::optional<std::vector<CurveKey>> keys = ReadTimedKeys<CurveKey>(node, context);
    if (!keys) return std::nullopt;
    return Value::Leaf(Curve(*keys));
}

} // namespace engine
