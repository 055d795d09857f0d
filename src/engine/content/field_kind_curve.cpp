#include <cmath>
#include <vector>

#include <engine/content/field_kind_curve.h>
#include <engine/content/schema.h>

namespace engine {

std::optional<Value> FieldKind<Curve>::Read(const ContentNode& node, ReadContext& context) {
    using Keys = std::vector<CurveKey>;
    const std::optional<Value> read = FieldKind<Keys>::Read(node, context);
    if (!read) return std::nullopt;
    Keys keys;
    FieldKind<Keys>::Apply(*read, keys, ApplyContext());
    bool ok = true;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Keys are sorted by time, which not-a-number would leave without an order.
        if (std::isfinite(keys[i].time)) continue;
        ReadContext::FieldScope index(context, i);
        ReadContext::FieldScope time(context, "time", nullptr);
        const ContentNode* at = node.items[i].Find("time"); // given: a left-out time is 0
        context.Error(at ? *at : node.items[i],
                      "expected a finite number, got " + (at ? at->Describe() : node.items[i].Describe()));
        ok = false;
    }
    if (!ok) return std::nullopt;
    return Value::Leaf(Curve(keys));
}

} // namespace engine
