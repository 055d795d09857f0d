/*
 * Lets a content field refer to a component on another object by a map of a target path and a
 * component type name. Read checks the map and turns it into an InnerRef, Apply finds the
 * component on the object the reference leads to, and Copy carries a reference over to a clone.
 */
#include <algorithm>
#include <string_view>

#include <engine/content/content_registry.h>
#include <foundation/components/component_ref.h>

namespace engine {
namespace {

// The keys Read accepts; a key it learns to look for must be added here too, or it is reported as
// unknown.
constexpr std::string_view KEYS[] = {"target", "component"};

} // namespace

std::optional<Value> FieldKind<foundation::ComponentRef>::Read(const ContentNode& node,
                                                               ReadContext& context) {
    // Null is a valid empty reference, unlike nullopt, which means the reading failed.
    if (node.IsNull()) return Value();
    const ContentNode* target = node.IsMap() ? node.Find("target") : nullptr;
    const ContentNode* component = node.IsMap() ? node.Find("component") : nullptr;
    if (!target || !component) {
        context.Error(node, "expected a map of target and component, got " + node.Describe());
        return std::nullopt;
    }
    // Errors are gathered and the return put off, so that one reading reports unknown keys, a bad
    // target and a bad type together.
    bool ok = true;
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (std::find(std::begin(KEYS), std::end(KEYS), node.keys[i]) != std::end(KEYS)) continue;
        context.Error(node.keyLines[i], context.Field() + "." + node.keys[i], "unknown key");
        ok = false;
    }
    const std::string* path = detail::ReferenceText(*target, context);
    const ContentType* type =
        component->IsScalar() ? context.Registry().FindComponent(component->text) : nullptr;
    if (!type) context.Error(*component, "unknown component type " + component->Describe());
    if (!ok || !path || !type) return std::nullopt;
    InnerRef ref;
    ref.path = *path;
    ref.component = type;
    ref.targetName = type->name;
    ref.mark = context.Mark(*target);
    ref.field = context.Field();
    return Value(std::move(ref));
}

void FieldKind<foundation::ComponentRef>::Apply(const Value& value, foundation::ComponentRef& member,
                                                const ApplyContext& context) {
    // Reset first, so every early way out leaves the member empty and not with an old component.
    member.component.Reset();
    const auto* inner = std::get_if<InnerRef>(&value.data);
    // An empty Value, as read from null, holds no InnerRef and ends here.
    if (!inner || !inner->component) return;
    if (const SceneObject* object = context.Object(inner->node))
        member.component = inner->component->find(*object);
}

void FieldKind<foundation::ComponentRef>::Copy(const foundation::ComponentRef& original,
                                               foundation::ComponentRef& member,
                                               const CloneContext& context) {
    member.component = context.Remap(original.component);
}

} // namespace engine
