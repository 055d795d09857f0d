/*
 * Connects the physics types to authored content: it binds the fields of ContactFilter to their
 * names and adds the enums, the record, the components and the data asset to a content registry.
 */
#include <engine/content/content_registry.h>
#include <engine/physics/physics_content.h>
#include <engine/physics/physics_layers.h>
#include <engine/physics/rigid_body.h>
#include <engine/physics/shape_colliders.h>

namespace engine {

// Binds each name to a member by pointer. A field added to ContactFilter needs a line here too, or
// this schema does not know it.
void ContactFilter::Describe(Schema<ContactFilter>& schema) {
    schema.Field("useTriggers", &ContactFilter::useTriggers);
    schema.Field("useLayerMask", &ContactFilter::useLayerMask);
    schema.Field("useDepth", &ContactFilter::useDepth);
    schema.Field("useOutsideDepth", &ContactFilter::useOutsideDepth);
    schema.Field("useNormalAngle", &ContactFilter::useNormalAngle);
    schema.Field("useOutsideNormalAngle", &ContactFilter::useOutsideNormalAngle);
    schema.Field("layerMask", &ContactFilter::layerMask);
    schema.Field("minDepth", &ContactFilter::minDepth);
    schema.Field("maxDepth", &ContactFilter::maxDepth);
    schema.Field("minNormalAngle", &ContactFilter::minNormalAngle);
    schema.Field("maxNormalAngle", &ContactFilter::maxNormalAngle);
}

void RegisterPhysicsTypes(ContentRegistry& registry) {
    // Content uses the quoted names, so an enumerator left out of the list cannot be written there
    // by name.
    registry.AddEnum<BodyType>(
        "BodyType",
        {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}});
    registry.AddEnum<CapsuleDirection>("CapsuleDirection", {{"Vertical", CapsuleDirection::Vertical},
                                                            {"Horizontal", CapsuleDirection::Horizontal}});
    // The kind of call decides how a type is known: a record here, components next, a data asset
    // last.
    registry.AddRecord<ContactFilter>("ContactFilter");
    registry.AddComponent<RigidBody>("RigidBody");
    registry.AddComponent<CircleCollider>("CircleCollider");
    registry.AddComponent<BoxCollider>("BoxCollider");
    registry.AddComponent<CapsuleCollider>("CapsuleCollider");
    registry.AddDataAsset<PhysicsLayers>("PhysicsLayers");
}

} // namespace engine
