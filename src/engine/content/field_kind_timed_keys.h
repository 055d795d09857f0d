// Reading a list of keys that each have a `time`, as curves and gradients are
// written. Keys are sorted by time, which not-a-number would leave without an
// order, so every time must be a finite number (a left-out time is 0).
#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include <engine/content/field_kind_container.h>
#include <engine/content/schema.h>

namespace engine {

/// The keys of `node`, or nothing (with every bad time reported) when the list
/// or a key cannot be read.
template <typename Key>
std::optional<std::vector<Key>> ReadTimedKeys(const ContentNode& node, ReadContext& context) {
    using Keys = std::vector<Key>;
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
    return keys;
}

} // namespace engine
