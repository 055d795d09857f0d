#include <typeinfo>

#include <engine/content/schema.h>
#include <engine/core/static_state.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <foundation/containers/set_span.h>
#include <game/effects/outline/jump_flood_outline_target.h>
#include <game/effects/outline/outline_settings.h>

namespace game::effects {

namespace {

/// The marked renderers; emptied, keeping its room, when a world ends.
class TargetSet final : public engine::StaticResettable {
public:
    foundation::SetSpan<engine::Ref<engine::Renderer>> set{JumpFloodOutlineTarget::INITIAL_CAPACITY};

private:
    void ResetStatic() override { set.Clear(); }
};

TargetSet& Targets() {
    static TargetSet targets;
    return targets;
}

} // namespace

void JumpFloodOutlineTarget::Describe(engine::Schema<JumpFloodOutlineTarget>& schema) {
    schema.Field("Renderers", &JumpFloodOutlineTarget::Renderers);
}

std::span<const engine::Ref<engine::Renderer>> JumpFloodOutlineTarget::All() noexcept {
    return Targets().set.AsSpan();
}

std::uint32_t JumpFloodOutlineTarget::LayerBitFor(const engine::Renderer* renderer) noexcept {
    // Exactly a sprite renderer: other renderers draw their shape with the outline's own pass.
    return renderer && typeid(*renderer) == typeid(engine::SpriteRenderer)
               ? Constants::SPRITE_OUTLINE_LAYER
               : Constants::OUTLINE_RENDERING_LAYER;
}

void JumpFloodOutlineTarget::OnCreate() {
    if (Renderers.empty()) {
        std::vector<engine::Renderer*> found;
        Object().GetComponentsInChildren<engine::Renderer>(found, engine::Include::Inactive);
        for (engine::Renderer* renderer : found)
            Renderers.emplace_back(renderer);
    }
    // Off until combat code asks for the outline; a component that disables itself while being
    // created gets no enable.
    SetEnabled(false);
}

void JumpFloodOutlineTarget::OnEnable() {
    auto& set = Targets().set;
    for (const engine::Ref<engine::Renderer>& ref : Renderers) {
        engine::Renderer* renderer = ref.TryGet();
        if (!renderer) continue;
        renderer->SetRenderingLayerMask((renderer->RenderingLayerMask() & ~ALL_OUTLINE_BITS) |
                                        LayerBitFor(renderer));
        set.TryAdd(ref);
    }
}

void JumpFloodOutlineTarget::OnDisable() {
    auto& set = Targets().set;
    for (const engine::Ref<engine::Renderer>& ref : Renderers) {
        // A renderer destroyed on its own while marked still leaves the set.
        set.Remove(ref);
        if (engine::Renderer* renderer = ref.TryGet())
            renderer->SetRenderingLayerMask(renderer->RenderingLayerMask() & ~ALL_OUTLINE_BITS);
    }
}

} // namespace game::effects
