// ClipCurve: one keyed float of an animation clip. `property` names an
// animated property (animated_property.h) as "Component.property"; `target`
// is the path of child names from the animated object down to the object that
// carries it (empty: the animated object itself); `keys` is the curve, read at
// the clip's time in seconds.
//
//   curves:
//     - { property: Transform.localScale.y, keys: [{ time: 0, value: 1 }, { time: 0.2, value: 1.3 }] }
//     - { target: Glow, property: SpriteRenderer.color.a, keys: [...] }
#pragma once

#include <string>

#include <engine/animation/animated_property.h>
#include <engine/content/field_kind.h>
#include <engine/tween/curve.h>

namespace engine {

template <class T>
class Schema;

/// An animated property as content names it; null when the name was wrong.
struct AnimatedPropertyName {
    const AnimatedProperty* property = nullptr;
    friend bool operator==(const AnimatedPropertyName&, const AnimatedPropertyName&) = default;
};

template <>
struct FieldKind<AnimatedPropertyName> : LeafKind<AnimatedPropertyName> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
};

struct ClipCurve {
    std::string target;
    AnimatedPropertyName property;
    Curve keys;

    static void Describe(Schema<ClipCurve>& schema);
};

} // namespace engine
