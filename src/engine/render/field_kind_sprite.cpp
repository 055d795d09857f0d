/*
 * Turns a content node into a sprite, reporting a MissingSpriteError at that node and returning
 * nullopt, while any other exception from the lookup passes to the caller.
 */
#include <engine/render/field_kind_sprite.h>
#include <engine/render/sprite_atlas.h>

namespace engine {

std::optional<Value> FieldKind<Sprite>::Read(const ContentNode& node, ReadContext& context) {
    if (node.IsNull()) return Value::Leaf(Sprite());
    const std::optional<std::string> name = detail::ReadText(node, context);
    if (!name) return std::nullopt;
    try {
        return Value::Leaf(SpriteAtlases::Find(*name));
    } catch (const MissingSpriteError& error) {
        context.Error(node, error.what());
        return std::nullopt;
    }
}

} // namespace engine
