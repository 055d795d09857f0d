// ClipEvent: an operation that an animation clip calls when its playhead
// passes a time. It names a component type and one of its wireable operations
// (from the type's Describe, as wiring does, with an argument when the
// operation takes one), and the path of child names from the animated object
// to the object that carries the component (empty: the animated object).
//
//   events:
//     - { time: 0.25, component: PlayerFootstepAudio, operation: PlayFootstep }
//     - { time: 0.5, target: Hand, component: Counter, operation: Add, argument: 2 }
//
// An unknown type, operation or key, or a missing or unwanted argument, is an
// error of the content file.
#pragma once

#include <any>
#include <string>

#include <engine/content/field_kind.h>
#include <engine/content/operation.h>

namespace engine {

struct ContentType;
class SceneObject;

struct ClipEvent {
    float time = 0.f; ///< Seconds into the clip.
    std::string target;
    const ContentType* component = nullptr;
    const OperationBase* operation = nullptr;
    std::any argument;

    /// Calls the operation on the component below `animated`; false when that component is missing.
    /// An error that escapes the operation is logged with the component.
    bool Invoke(SceneObject& animated) const;
};

template <>
struct FieldKind<ClipEvent> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
    static void Apply(const Value& value, ClipEvent& member, const ApplyContext& context);
    static void Copy(const ClipEvent& original, ClipEvent& member, const CloneContext& context);
};

} // namespace engine
