// The physics types that content can author: the components RigidBody,
// CircleCollider, BoxCollider and CapsuleCollider, the data asset
// PhysicsLayers, the record ContactFilter, and the enums BodyType
// (Dynamic, Kinematic, Static) and CapsuleDirection (Vertical, Horizontal).
#pragma once

namespace engine {

class ContentRegistry;

/// Registers the physics types; raises ArgumentError when one of them is registered already.
void RegisterPhysicsTypes(ContentRegistry& registry);

} // namespace engine
