// ResourceDrop: a pooled pickup lying in the room that carries an amount of
// one resource. It shows the resource's icon, drawn larger for bigger
// ingredient amounts (2 units 1.25 times, 3 units 1.5, 4 or more 1.75, times
// the visual scale multiplier), and credits its amount exactly once however it
// is collected.
//
// A life, kept by the pickups manager: taken from the pool (registered,
// collider on, room layer) -> free in the room -> grabbed by the collector
// (collider off; during a run credited at once) -> Pickup (credited if not yet,
// OnPickup, back to the pool). Deactivating it clears its trail, its scale
// multiplier, its amount (back to 1) and the credit mark; its resource stays
// until it is reused.
//
//   components:
//     ResourceDrop: { _spriteRenderer: Sprite, _collider: ., _trailRenderer: Sprite,
//                     _environmentLayer: Pickups, _vfxLayer: Effects }
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/render/sorting_layer.h>
#include <engine/scene/component.h>
#include <foundation/pooling/pool_handle.h>
#include <game/dungeon/pickups/pickup_interfaces.h>
#include <game/model/items/resource.h>

namespace engine {
class CircleCollider;
class SpriteRenderer;
class TrailRenderer;
template <class T>
class Schema;
} // namespace engine

namespace game::dungeon {

class ResourceDrop final : public engine::Component,
                           public IPickupAbleOf<ResourceDrop>,
                           public IPickupAbleWorld {
public:
    static void Describe(engine::Schema<ResourceDrop>& schema);

    engine::Component& AsComponent() noexcept override { return *this; }
    const engine::Component& AsComponent() const noexcept override { return *this; }

    // --- The pickup ---
    bool Grabbed() const override { return _grabbed; }
    void SetGrabbed(bool grabbed) override { _grabbed = grabbed; }
    /// Credits the amount unless that was done, then raises OnPickup; nothing while inactive.
    void Pickup() override;
    void SetLayer(SortingLayer layer) override;
    engine::Event<ResourceDrop&, std::uint64_t>& OnPickup() override { return _onPickup; }
    engine::Collider* Collider() const override;

    /// Credits the amount to the bank and the run's tally once per use of the pickup.
    void CommitCollection();

    // --- What it carries ---
    const model::Resource* Resource() const noexcept { return _resource.TryGet(); }
    /// Shows the resource's icon (no sprite without one) and rescales.
    void SetResource(const model::Resource* resource);
    std::uint64_t Amount() const noexcept { return _amount; }
    void SetAmount(std::uint64_t amount);
    float VisualScaleMultiplier() const noexcept { return _visualScaleMultiplier; }
    /// Stores max(0, multiplier) and rescales.
    void SetVisualScaleMultiplier(float multiplier);

    // --- The pooled element ---
    foundation::PoolHandle<ResourceDrop>& Pool() noexcept { return _pool; }
    bool IsActive() const noexcept;
    void SetIsActive(bool active);

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    void ApplyAmountScale();
    void CacheBaseScale();

    std::uint64_t _amount = 1;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::CircleCollider> _collider;
    engine::Ref<engine::TrailRenderer> _trailRenderer;
    engine::SortingLayer _environmentLayer;
    engine::SortingLayer _vfxLayer;
    float _visualScaleMultiplier = 1.f;
    engine::Ref<const model::Resource> _resource;
    foundation::PoolHandle<ResourceDrop> _pool;
    engine::Vector3 _baseScale{0.f};
    bool _hasBaseScale = false;
    bool _collectionCommitted = false;
    bool _grabbed = false;
    engine::Event<ResourceDrop&, std::uint64_t> _onPickup;
};

} // namespace game::dungeon
