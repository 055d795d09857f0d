/*
 * Decides which material a renderer draws with and keeps the renderer listed with the render
 * system while it is enabled. A material in _material, set by code or cloned, wins over the
 * authored asset.
 */
#include <engine/render/material_asset.h>
#include <engine/render/render_system.h>
#include <engine/render/renderer.h>

namespace engine {

std::shared_ptr<Material> Renderer::SharedMaterial() const {
    if (_material) return _material;
    if (const MaterialAsset* asset = _materialAsset.TryGet()) return asset->Shared();
    return nullptr;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Ownership ends here so that the next MaterialInstance call clones the new material, not
    // hands out a shared one for changing.
    _ownsMaterial = false;
}

Material& Renderer::MaterialInstance() {
    if (!_ownsMaterial) {
        std::shared_ptr<Material> shared = SharedMaterial();
        _material = shared ? shared->Clone() : Material::DefaultSprite()->Clone();
        _ownsMaterial = true;
    }
    return *_material;
}

// Follows the same order as SharedMaterial, but the raw pointer does not keep the material alive.
const Material* Renderer::DrawMaterial() const {
    if (_material) return _material.get();
    if (const MaterialAsset* asset = _materialAsset.TryGet()) return asset->Shared().get();
    return nullptr;
}

void Renderer::OnEnable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().renderers.Add(*this);
}

void Renderer::OnDisable() {
    if (RenderSystem* system = RenderSystem::TryCurrent()) system->Lists().renderers.Remove(*this);
}

SortKey Renderer::Key() const {
    return {_sortingLayer.Index(), _sortingOrder, Transform().Position().y};
}

} // namespace engine
