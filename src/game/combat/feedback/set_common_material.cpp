/*
 * Clones one material for a list of renderers at creation, then destroys the component.
 */
#include <memory>

#include <engine/content/schema.h>
#include <engine/render/material.h>
#include <engine/scene/scene_object.h>
#include <game/combat/feedback/set_common_material.h>

namespace game::combat {

void SetCommonMaterial::Describe(engine::Schema<SetCommonMaterial>& schema) {
    schema.Field("_renderers", &SetCommonMaterial::_renderers);
}

void SetCommonMaterial::OnCreate() {
    // Calling front() on an empty list would be undefined, hence the check before it.
    const engine::Renderer* first = _renderers.empty() ? nullptr : _renderers.front().TryGet();
    if (const std::shared_ptr<engine::Material> shared = first ? first->SharedMaterial() : nullptr) {
        const std::shared_ptr<engine::Material> common = shared->Clone();
        for (const engine::Ref<engine::Renderer>& ref : _renderers) {
            if (engine::Renderer* renderer = ref.TryGet()) renderer->SetSharedMaterial(common);
        }
    }
    // Reached on every path, so the component goes away even when there was no material to copy.
    engine::Destroy(*this);
}

} // namespace game::combat
