/*
 * Makes live objects from a template or from a live original. Both ways create the full tree under
 * an inactive root, fill in the component fields, place the root and only then activate it.
 * Cloning also records which copy stands for which original, so that references inside the tree
 * can be remapped.
 */
#include <unordered_map>

#include <engine/content/content_library.h>
#include <engine/content/instance_builder.h>
#include <engine/content/instantiate.h>

namespace engine {
namespace {

// The state of one clone: `remap` leads from an original's id to its copy, for objects and
// components alike, and `components` pairs them up for the field pass.
struct CloneBuild {
    const ContentRegistry& registry;
    std::unordered_map<ObjectId, EngineObject*> remap;
    std::vector<std::pair<const Component*, Component*>> components;
};

const ContentType* TypeOf(const Component& component, const ContentRegistry& registry) {
    // The lookup uses the dynamic type, so a derived component needs its own registration.
    const ContentType* type = registry.FindType(typeid(component));
    return type && type->category == ContentType::Category::Component ? type : nullptr;
}

// Walks the whole tree before CopyObjects creates anything, so that this exception leaves no
// partial copy behind.
void CheckRegistered(const SceneObject& object, const ContentRegistry& registry) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        const Component& component = object.ComponentAt(i);
        if (!TypeOf(component, registry)) {
            throw InvalidOperationError("Cannot clone " + object.Path() + ": its component " +
                                        ShortTypeName(typeid(component)) + " is not registered for content.");
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CheckRegistered(object.Child(i), registry);
}

SceneObject& CopyObjects(const SceneObject& original, SceneObject* parent, CloneBuild& build) {
    SceneObject& copy = SceneObject::Create(original.Name(), parent);
    if (!parent || !original.ActiveSelf()) copy.SetActive(false);
    copy.SetLayer(original.Layer());
    const Transform& from = original.Transform();
    Transform& to = copy.Transform();
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    build.remap.emplace(original.Id(), &copy);
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component& component = original.ComponentAt(i);
        // TypeOf cannot be null here, as CheckRegistered has passed this component.
        Component& made = TypeOf(component, build.registry)->add(copy);
        made.SetEnabled(component.Enabled());
        build.remap.emplace(component.Id(), &made);
        build.components.emplace_back(&component, &made);
    }
    for (std::size_t i = 0; i < original.ChildCount(); ++i) {
        const SceneObject& child = original.Child(i);
        // A child awaiting destruction is left out with its whole subtree, so none of it enters
        // `remap`.
        if (!child.IsDestroyRequested()) CopyObjects(child, &copy, build);
    }
    return copy;
}

SceneObject& CloneTree(const SceneObject& original, const Placement& placement, CloneBuild& build) {
    CheckRegistered(original, build.registry);
    SceneObject& root = CopyObjects(original, nullptr, build);
    const CloneContext context(build.remap, build.registry);
    // Waits until the tree is complete: a component may refer to an object that is copied after
    // it, and `remap` must already hold that one.
    for (const auto& [from, to] : build.components)
        TypeOf(*from, build.registry)->schema->CopyTo(*from, *to, context);
    detail::Place(root, placement);
    // CopyObjects left the root inactive whatever the original's state, so an inactive original
    // yields an inactive clone.
    if (original.ActiveSelf()) root.SetActive(true);
    return root;
}

} // namespace

SceneObject& Instantiate(const Template& source, const Placement& placement) {
    detail::InstanceBuild build;
    build.objects.reserve(source.ObjectCount());
    SceneObject& root = detail::BuildObjects(source.Root(), nullptr, build);
    detail::ApplyFields(source.Root(), build);
    detail::Place(root, placement);
    // Activation comes last, when fields and pose are set; a template whose root is authored
    // inactive stays inactive.
    if (source.Root().active) root.SetActive(true);
    return root;
}

SceneObject& Clone(const SceneObject& original, const Placement& placement) {
    CloneBuild build{ContentLibrary::Current().Registry(), {}, {}};
    return CloneTree(original, placement, build);
}

namespace detail {

Component& CloneForComponent(const Component& component, const Placement& placement) {
    CloneBuild build{ContentLibrary::Current().Registry(), {}, {}};
    // Clones the component's whole object, children included. The cast back from EngineObject
    // holds because CopyObjects stores a Component under each component's id.
    CloneTree(component.Object(), placement, build);
    // Destruction waits for the end of the frame, so the counterpart outlives the activation above.
    return static_cast<Component&>(*build.remap.at(component.Id()));
}

} // namespace detail
} // namespace engine
