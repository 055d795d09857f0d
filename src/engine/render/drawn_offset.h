// DrawnOffset: how far an object is drawn from where it stands. A body moves in
// fixed steps and is drawn between its last two; everything it carries (sprites,
// trails, local particles, lights, masks, a following camera) adds the same
// offset to its world position when drawn, so nothing jitters against it.
// Internal to the render module; each drawer holds one.
#pragma once

#include <cstdint>

#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/physics/rigid_body.h>

namespace engine {
class SceneObject;
}

namespace engine::detail {

class DrawnOffset {
public:
    /// The offset of the body that moves `object` this frame (RigidBody::DrawOffset), or zero
    /// while none does. The body is looked up again whenever the object's transform changes.
    Vector2 Of(const SceneObject& object) const;

private:
    mutable Ref<RigidBody> _body;
    mutable std::uint64_t _version = 0;
    mutable bool _looked = false;
};

} // namespace engine::detail
