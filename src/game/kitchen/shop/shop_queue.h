// ShopQueue: the line of customers in front of the shop counter. It always
// holds as many customers as fit into `_queueArea` at `_customerSpacing`; slot
// 0, the front, is the area's right edge. At each sale the front customer takes
// the bottom dish sprite of the counter's tower and walks to a random point of
// `_exitArea`, the others step forward like a ripple, and new customers walk in
// at the area's left edge. Every walk is fitted into the shop's current selling
// time, so the line keeps pace with the selling speed.
//
// Hidden with the kitchen, the line gives its customers back at once; shown
// again, it matches the tower to the shop's queue and places a full, still line.
// The areas are in the line object's local space, where the customers pool
// stands too. A line without templates, or with a spacing of 0 or less, stays
// empty.
//
//   components:
//     CustomersPool: {}
//     ShopQueue:
//       _dishSeller: ../Counter
//       _foodTower: ../Counter/Stack
//       _customerPrefabs: [kitchen/customer_cat, kitchen/customer_frog]
//       _queueArea: { x: -6, y: -0.3, width: 5, height: 0.6 }
//       _exitArea: { x: -3, y: 3, width: 4, height: 1 }
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include <engine/content/template.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <foundation/pooling/pool_handle.h>
#include <foundation/tasks/child_cancellation_token_source.h>
#include <game/effects/vfx.h>
#include <game/kitchen/shop/customer.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {
class ItemTower;
class VFXParticleSystem;
} // namespace game::effects

namespace game::model {
class ItemUnion;
}

namespace game::kitchen {

class CustomersPool;
class DishSeller;

class ShopQueue final : public engine::Component {
public:
    /// An authored rectangle of the line's local space: corner (x, y), then its size.
    struct Area {
        float x = 0.f;
        float y = 0.f;
        float width = 0.f;
        float height = 0.f;
        static void Describe(engine::Schema<Area>& schema);
    };

    static void Describe(engine::Schema<ShopQueue>& schema);

    /// Slots that fit the area: the width over the spacing, rounded up; 0 without a spacing.
    std::int32_t DesiredCustomersCount() const;
    /// The shop's selling time: the budget of every walk.
    float MaxDuration() const;
    /// The local x of a slot (0 at the right edge, each further slot one spacing to the left).
    float GetTargetX(std::int32_t index) const;
    /// The customers in line, front first.
    const std::deque<engine::Ref<Customer>>& Customers() const noexcept { return _customers; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool TryInitializeSellVfxHandle();
    void SyncFoodTower();
    void AddMissingCustomersInstant();
    void AddMissingCustomers();
    /// A customer of a look not in use when there is one; none without templates.
    Customer* GetUniqueCustomer(CustomersPool& pool);
    engine::TemplateRef<Customer> GetAvailableCustomerPrefab();
    void WalkInQueueAll();
    engine::Task<> WalkInQueueSingle(engine::Ref<Customer> customer, std::int32_t index,
                                     float delayMultiplier, float maximumDuration,
                                     engine::CancellationToken token);
    engine::Task<> WalkAwayAndDisappear(engine::Ref<Customer> customer, engine::CancellationToken token);
    void PlayVFX(engine::Vector2 position);
    void OnFoodSold(const model::ItemUnion& dish);
    float RandomQueueY() const;

    engine::Ref<DishSeller> _dishSeller;
    engine::Ref<effects::ItemTower> _foodTower;
    std::vector<engine::TemplateRef<Customer>> _customerPrefabs;
    engine::TemplateRef<effects::VFXParticleSystem> _sellVFX;
    Area _queueArea;
    Area _exitArea;
    float _customerSpacing = 1.f;

    std::deque<engine::Ref<Customer>> _customers;
    /// Looks in use by a visible customer, in the order they were taken (no hash order).
    std::vector<engine::TemplateRef<Customer>> _visibleCustomerPrefabs;
    std::vector<engine::TemplateRef<Customer>> _availableCustomerPrefabs;
    std::optional<foundation::ChildCancellationTokenSource> _sellCTS;
    std::optional<foundation::PoolHandle<effects::VFX>> _vfxHandle;
    bool _warnedMissingSellVfxPool = false;
    bool _warnedNoUniqueCustomerPrefabs = false;
};

} // namespace game::kitchen
