// The field kind of gradients: a list of keys, each a map of `time` and
// `color`, in any order of time; null is the empty gradient. Every key's time
// must be a finite number. Keys are read as the record GradientKey, so its type
// must be registered (engine::RegisterParticleTypes does so).
#pragma once

#include <engine/content/field_kind.h>
#include <engine/render/particles/gradient.h>

namespace engine {

template <>
struct FieldKind<Gradient> : LeafKind<Gradient> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

} // namespace engine
