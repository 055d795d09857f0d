#include <engine/render/field_kind_sprite.h>
#include <engine/render/render_system.h>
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

void FieldKind<Sprite>::Apply(const Value& value, Sprite& member, const ApplyContext& context) {
    LeafKind<Sprite>::Apply(value, member, context);
    // Only an object made from a template or scene will show it; a data asset's sprites (icons,
    // previews) wait until something draws them. Without drawing, nobody would take the pixels.
    if (!context.MakesObjects() || !member) return;
    const RenderSystem* render = RenderSystem::TryCurrent();
    if (render && render->CanDraw() && render->IsDrawingEnabled()) member.GetTexture()->ReadAhead();
}

} // namespace engine
