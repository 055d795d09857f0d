// The field kind of keyed curves: a list of keys, each a map of `time`, `value`,
// `inTangent` and `outTangent` (left out: 0), in any order of time; null is the
// empty curve. Every key's time must be a finite number. The curve is built
// once at load and shared by every object made from the content.
//
// Keys are read as the record CurveKey, so its type must be registered
// (engine::RegisterTweenTypes does so).
#pragma once

#include <engine/content/field_kind.h>
#include <engine/tween/curve.h>

namespace engine {

template <>
struct FieldKind<Curve> : LeafKind<Curve> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

} // namespace engine
