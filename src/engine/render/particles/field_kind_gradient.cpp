#include <cmath>
#include <vector>

#include <engine/content/schema.h>
#include <engine/render/particles/field_kind_gradient.h>

namespace engine {

std::optional<Value> FieldKind<Gradient>::Read(const ContentNode& node, ReadContext& context) {
    using Keys = std::vector<GradientKey>;
    const std::optional<Value> read = FieldKind<Keys>::Read(node, context);
    if (!read) return std::nullopt;
    Keys keys;
    FieldKind<Keys>::Apply(*read, keys, ApplyContext());
    bool ok = true;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (std::isfinite(keys[i].time)) continue;
        ReadContext::FieldScope index(context, i);
        ReadContext::FieldScope time(context, "time", nullptr);
        const ContentNode* at = node.items[i].Find("time");
        context.Error(at ? *at : node.items[i],
                      "expected a finite number, got " + (at ? at->Describe() : node.items[i].Describe()));
        ok = false;
    }
    if (!ok) return std::nullopt;
    return Value::Leaf(Gradient(keys));
}

} // namespace engine
