// ComponentRef: a reference to one component of an object, written in content
// as the object's path and the component's registered type, since an object
// may carry several:
//
//   _behaviours:
//     - { target: Lamp, component: Light }
//     - { target: ., component: BoxCollider }
//
// The loader reports a path that leads nowhere and an object without such a
// component. Cloning points a reference inside the original at the clone.
#pragma once

#include <engine/content/field_kind_ref.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace foundation {

struct ComponentRef {
    engine::Ref<engine::Component> component;

    engine::Component* TryGet() const noexcept { return component.TryGet(); }
    friend bool operator==(const ComponentRef&, const ComponentRef&) = default;
};

} // namespace foundation

template <>
struct engine::FieldKind<foundation::ComponentRef> {
    static std::optional<Value> Read(const ContentNode& node, ReadContext& context);
    static void Apply(const Value& value, foundation::ComponentRef& member, const ApplyContext& context);
    static void Copy(const foundation::ComponentRef& original, foundation::ComponentRef& member,
                     const CloneContext& context);
};
