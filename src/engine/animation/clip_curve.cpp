/*
 * Reads a keyed curve's fields from content, turning the written property name into a registered
 * AnimatedProperty, so that binding a clip needs no name lookup for it.
 */
#include <engine/animation/clip_curve.h>
#include <engine/content/schema.h>

namespace engine {

std::optional<Value> FieldKind<AnimatedPropertyName>::Read(const ContentNode& node, ReadContext& context) {
    const std::optional<std::string> name = detail::ReadText(node, context);
    if (!name) return std::nullopt;
    // The component's name holds no dot; the property's may ("color.a").
    const std::size_t dot = name->find('.');
    // Only the first dot splits the name: "SpriteRenderer.color.a" is looked up as
    // "SpriteRenderer" and "color.a". A name without a dot skips the lookup and ends in the same
    // error as an unknown one.
    const AnimatedProperty* property =
        dot == std::string::npos ? nullptr
                                 : AnimatedProperties::Find(std::string_view(*name).substr(0, dot),
                                                            std::string_view(*name).substr(dot + 1));
    if (!property) {
        context.Error(node, "no animated property is named \"" + *name + "\" (there are " +
                                AnimatedProperties::KnownNames() + ")");
        return std::nullopt;
    }
    return Value::Leaf(AnimatedPropertyName{property});
}

void ClipCurve::Describe(Schema<ClipCurve>& schema) {
    schema.Field("target", &ClipCurve::target);
    schema.Field("property", &ClipCurve::property).Required();
    schema.Field("keys", &ClipCurve::keys);
}

} // namespace engine
