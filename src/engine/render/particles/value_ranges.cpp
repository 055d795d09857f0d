/*
 * Picks colours from a range and reads number and colour ranges from content. Both readers accept
 * a single value, which sets both ends alike, or a pair of ends, and return nullopt when the
 * content does not fit.
 */
#include <cmath>
#include <utility>

#include <engine/content/field_kind_math.h>
#include <engine/render/particles/value_ranges.h>

namespace engine {

Color ColorRange::Pick(RandomStream& random) const noexcept {
    // A single draw keeps the result on the line between the ends: from (1, 0, 0, 1) to (1, 1, 0,
    // 1), 0.5 gives (1, 0.5, 0, 1).
    const float t = random.Value();
    return {std::lerp(min.r, max.r, t), std::lerp(min.g, max.g, t), std::lerp(min.b, max.b, t),
            std::lerp(min.a, max.a, t)};
}

std::optional<Value> FieldKind<FloatRange>::Read(const ContentNode& node, ReadContext& context) {
    if (!node.IsList()) {
        const std::optional<float> value = detail::ReadFloat(node, context);
        if (!value) return std::nullopt;
        return Value::Leaf(FloatRange(*value));
    }
    const auto ends = detail::ReadNumbers<float>(node, context, 2, 2);
    if (!ends) return std::nullopt;
    // The ends are kept as written, so [3, 1] stores min 3 and max 1; Pick and Largest work in
    // either order.
    return Value::Leaf(FloatRange((*ends)[0], (*ends)[1]));
}

std::optional<Value> FieldKind<ColorRange>::Read(const ContentNode& node, ReadContext& context) {
    if (!node.IsMap()) {
        const std::optional<Color> color = detail::ReadColor(node, context);
        if (!color) return std::nullopt;
        return Value::Leaf(ColorRange(*color));
    }
    // Failure is collected rather than returned at once, so one read reports every unknown key and
    // bad end.
    bool ok = true;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (node.keys[i] == "min" || node.keys[i] == "max") continue;
        context.Error(node.keyLines[i], context.Field() + "." + node.keys[i], "unknown key");
        ok = false;
    }
    ColorRange range;
    const std::pair<const char*, Color*> ends[] = {{"min", &range.min}, {"max", &range.max}};
    for (const auto& [end, member] : ends) {
        ReadContext::FieldScope scope(context, end, nullptr);
        const ContentNode* given = node.Find(end);
        if (!given) {
            context.Error(node, "a colour range needs both min and max");
            ok = false;
            continue;
        }
        const std::optional<Color> color = detail::ReadColor(*given, context);
        if (!color) {
            ok = false;
            continue;
        }
        *member = *color;
    }
    if (!ok) return std::nullopt;
    return Value::Leaf(range);
}

} // namespace engine
