#include <engine/render/particles/particle_system.h>
#include <engine/scene/scene_object.h>
#include <engine/ui/graphics/ui_particles.h>

namespace engine {

void UiParticles::Describe(Schema<UiParticles>& schema) {
    schema.Field("sprite", &UiParticles::_sprite);
    schema.Field("material", &UiParticles::_material);
    schema.Field("includeChildren", &UiParticles::_includeChildren);
}

void UiParticles::DrawInCanvas(DrawList& list, const CanvasDrawContext& context) const {
    if (context.alpha <= 0.f) return;
    DrawSystems(Object(), list, context, _includeChildren);
}

void UiParticles::DrawSystems(const SceneObject& object, DrawList& list, const CanvasDrawContext& context,
                              bool recurse) const {
    if (!object.ActiveInHierarchy()) return;
    if (const auto* system = object.GetComponent<ParticleSystem>(); system && system->IsActiveAndEnabled()) {
        ParticleDrawSettings settings;
        settings.worldToList = context.worldToList;
        settings.key = context.key;
        const MaterialAsset* material = _material.TryGet();
        settings.state.material = material ? material->Shared().get() : nullptr;
        settings.state.clip = context.clip;
        settings.UseSprite(_sprite);
        system->Draw(list, settings);
    }
    if (!recurse) return;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        // A child with its own UiParticles draws its systems itself.
        const SceneObject& child = object.Child(i);
        if (!child.GetComponent<UiParticles>()) DrawSystems(child, list, context, true);
    }
}

} // namespace engine
