/*
 * Does its work in one pass of OnCreate: check the inputs, clone, assign, destroy.
 */
#include <engine/core/log.h>
#include <engine/scene/scene_object.h>
#include <foundation/components/set_shared_material.h>

namespace foundation {

void SetSharedMaterial::OnCreate() {
    const engine::MaterialAsset* asset = _sharedMaterial.TryGet();
    if (asset && asset->Shared() && !_renderers.empty()) {
        // Cloned once, ahead of the loop; a clone per renderer would give each its own material.
        const std::shared_ptr<engine::Material> copy = asset->Shared()->Clone();
        for (const engine::Ref<engine::Renderer>& entry : _renderers) {
            if (engine::Renderer* renderer = entry.TryGet()) {
                renderer->SetSharedMaterial(copy);
            } else {
                engine::Log::Error("A renderer listed to share a material is missing.", *this);
            }
        }
    }
    // Outside the condition, so the component goes even when nothing was shared.
    engine::Destroy(*this);
}

} // namespace foundation
