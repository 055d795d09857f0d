/*
 * Builds an instance in separate steps: BuildObjects creates the whole tree, ApplyFields fills in
 * the components, and Place sets parent and pose. Because fields come second, a reference can
 * point to an object anywhere in the tree. The steps share an InstanceBuild, whose lists follow
 * the tree's depth-first order.
 */
#include <engine/content/instance_builder.h>
#include <engine/content/schema.h>

namespace engine::detail {
namespace {

// The index runs on through the recursion, so this walk must match BuildObjects: a node's
// components first, then its children. With two components on the root, its first child's
// components start at index 2.
void ApplyNode(const TemplateNode& node, const InstanceBuild& build, const ApplyContext& context,
               std::size_t& component) {
    for (const TemplateComponent& authored : node.components) {
        Component* target = build.components[component++];
        authored.type->schema->ApplyTo(authored.fields, *target, context);
    }
    for (const TemplateNode& child : node.children)
        ApplyNode(child, build, context, component);
}

} // namespace

SceneObject& BuildObjects(const TemplateNode& node, SceneObject* parent, InstanceBuild& build) {
    SceneObject& object = SceneObject::Create(node.name, parent);
    // A root starts inactive so that nothing runs before the whole instance is ready.
    if (!parent || !node.active) object.SetActive(false);
    object.SetLayer(node.layer);
    Transform& transform = object.Transform();
    transform.SetLocalPosition(node.position);
    transform.SetLocalEulerAngles(node.rotation);
    transform.SetLocalScale(node.scale);
    // Added before the children, so a parent precedes its descendants in the list handed to
    // ApplyContext.
    build.objects.push_back(&object);
    for (const TemplateComponent& component : node.components)
        build.components.push_back(&component.type->add(object));
    for (const TemplateNode& child : node.children)
        BuildObjects(child, &object, build);
    return object;
}

void ApplyFields(const TemplateNode& root, const InstanceBuild& build) {
    const ApplyContext context(build.objects);
    std::size_t component = 0;
    ApplyNode(root, build, context, component);
}

void Place(SceneObject& root, const Placement& placement) {
    // The parent comes first, so that a world pose is set under the final parent. A position or
    // rotation left out keeps its current value.
    if (placement.parent) root.SetParent(&placement.parent->Object(), false);
    Transform& transform = root.Transform();
    if (placement.space == Space::World) {
        if (placement.position) transform.SetPosition(*placement.position);
        if (placement.rotation) transform.SetRotation(*placement.rotation);
    } else {
        if (placement.position) transform.SetLocalPosition(*placement.position);
        if (placement.rotation) transform.SetLocalRotation(*placement.rotation);
    }
}

} // namespace engine::detail
