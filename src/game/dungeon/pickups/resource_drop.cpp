/*
 * Holds what a pooled drop carries and credits it. SetResource, SetAmount and
 * SetVisualScaleMultiplier each end in ApplyAmountScale, which works from a cached base scale, so
 * they can be called in any order. CommitCollection may run ahead of Pickup;
 * `_collectionCommitted` then stops a second credit until OnDisable clears it.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <engine/physics/shape_colliders.h>
#include <engine/render/particles/trail_renderer.h>
#include <engine/render/sprite_renderer.h>
#include <game/dungeon/pickups/collect_resource.h>
#include <game/dungeon/pickups/resource_drop.h>
#include <game/model/items/resource.h>

namespace game::dungeon {

void ResourceDrop::Describe(engine::Schema<ResourceDrop>& schema) {
    schema.Field("_amount", &ResourceDrop::_amount);
    schema.Field("_spriteRenderer", &ResourceDrop::_spriteRenderer);
    schema.Field("_collider", &ResourceDrop::_collider);
    schema.Field("_trailRenderer", &ResourceDrop::_trailRenderer);
    schema.Field("_environmentLayer", &ResourceDrop::_environmentLayer);
    schema.Field("_vfxLayer", &ResourceDrop::_vfxLayer);
    schema.Field("_visualScaleMultiplier", &ResourceDrop::_visualScaleMultiplier).AtLeast(0.f);
    schema.Field("_resource", &ResourceDrop::_resource);
}

engine::Collider* ResourceDrop::Collider() const {
    return _collider.TryGet();
}

void ResourceDrop::Pickup() {
    if (!Object().ActiveInHierarchy()) return;
    // The credit comes before the event: a listener that deactivates the drop makes OnDisable set
    // the amount back to 1.
    CommitCollection();
    _onPickup.Raise(*this, _amount);
}

void ResourceDrop::CommitCollection() {
    const model::Resource* resource = _resource.TryGet();
    // Without a resource the mark stays clear, so a later call can still credit once one is set.
    if (_collectionCommitted || !resource) return;
    _collectionCommitted = true;
    const engine::Vector3 position = Transform().Position();
    CollectResource::Collect({position.x, position.y}, *resource, _amount);
}

void ResourceDrop::SetLayer(SortingLayer layer) {
    engine::SpriteRenderer* sprite = _spriteRenderer.TryGet();
    engine::TrailRenderer* trail = _trailRenderer.TryGet();
    // A value matching neither case keeps the sprite on its present layer and brings the trail to
    // it.
    engine::SortingLayer sortingLayer = sprite ? sprite->GetSortingLayer() : engine::SortingLayer();
    engine::MaskInteraction mask = engine::MaskInteraction::None;
    switch (layer) {
    case SortingLayer::Environment:
        sortingLayer = _environmentLayer;
        mask = engine::MaskInteraction::VisibleInsideMask;
        break;
    case SortingLayer::VFX:
        sortingLayer = _vfxLayer;
        break;
    }
    if (sprite) {
        sprite->SetSortingLayer(sortingLayer);
        sprite->SetMaskInteraction(mask);
    }
    if (trail) {
        trail->SetSortingLayer(sortingLayer);
        trail->SetMaskInteraction(mask);
    }
}

void ResourceDrop::SetResource(const model::Resource* resource) {
    _resource = resource;
    if (engine::SpriteRenderer* sprite = _spriteRenderer.TryGet())
        sprite->SetSprite(resource ? resource->Icon() : engine::Sprite());
    ApplyAmountScale();
}

void ResourceDrop::SetAmount(std::uint64_t amount) {
    _amount = amount;
    ApplyAmountScale();
}

void ResourceDrop::SetVisualScaleMultiplier(float multiplier) {
    // A negative multiplier becomes 0, which hides the drop by scaling it to nothing.
    _visualScaleMultiplier = std::max(0.f, multiplier);
    ApplyAmountScale();
}

bool ResourceDrop::IsActive() const noexcept {
    return Object().ActiveSelf();
}

void ResourceDrop::SetIsActive(bool active) {
    Object().SetActive(active);
}

void ResourceDrop::OnCreate() {
    CacheBaseScale();
    ApplyAmountScale();
}

void ResourceDrop::OnDisable() {
    if (engine::TrailRenderer* trail = _trailRenderer.TryGet()) trail->Clear();
    // With the amount also back at 1, the object returns to its base scale.
    SetVisualScaleMultiplier(1.f);
    SetAmount(1);
    _collectionCommitted = false;
}

void ResourceDrop::ApplyAmountScale() {
    CacheBaseScale();
    float factor = 1.f;
    const model::Resource* resource = _resource.TryGet();
    // Three units of an ingredient with a multiplier of 1.2 give 1.5 * 1.2 = 1.8 times the base;
    // other types ignore the amount. Testing for at least 2 also keeps an amount of 0 from
    // wrapping in the unsigned subtraction.
    if (resource && resource->Type() == model::ResourceType::Ingredient && _amount >= 2)
        factor = 1.f + 0.25f * static_cast<float>(std::min<std::uint64_t>(3, _amount - 1));
    Transform().SetLocalScale(_baseScale * factor * _visualScaleMultiplier);
}

void ResourceDrop::CacheBaseScale() {
    // Read once only: after the first ApplyAmountScale the local scale already contains the
    // factor, and taking it as the base again would compound it.
    if (_hasBaseScale) return;
    _baseScale = Transform().LocalScale();
    _hasBaseScale = true;
}

} // namespace game::dungeon
