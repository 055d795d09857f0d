// Wiring: a field that content fills with calls of named operations, and that
// the owner invokes when its event happens (a click, a zone's start, a
// feedback step). Each call names a target, an operation of the target type's
// schema and, when the operation takes one, an argument of a field kind:
//
//   onClick:
//     - { target: Door, component: ExitDoor, operation: Open }
//     - { target: ., component: Counter, operation: Add, argument: 2 }
//     - { asset: flow/screen_fader, operation: FadeOut, argument: 0.5 }
//
// `target` is a path of object names as for references ("." is the root).
#pragma once

#include <any>
#include <memory>
#include <vector>

#include <engine/content/field_kind.h>
#include <engine/content/operation.h>

namespace engine {

class Wiring {
public:
    /// Calls every wired operation in order. Calls whose target is gone are skipped; an error
    /// that escapes one is logged with its target and the others still run.
    void Invoke() const;

    std::size_t Count() const noexcept { return _calls ? _calls->size() : 0; }
    bool IsEmpty() const noexcept { return Count() == 0; }

private:
    friend struct FieldKind<Wiring>;

    struct Call {
        ObjectId target;
        const OperationBase* operation = nullptr;
        std::any argument;
    };

    /// Shared and never changed once built, so that an invoke walks a stable list even when an
    /// operation rewires this very field.
    std::shared_ptr<const std::vector<Call>> _calls;
};

template <>
struct FieldKind<Wiring> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
    static void Apply(const Value& value, Wiring& member, const ApplyContext& context);
    static void Copy(const Wiring& original, Wiring& member, const CloneContext& context);
};

} // namespace engine
