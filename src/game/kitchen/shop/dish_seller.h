// DishSeller: the shop counter. Dishes handed over by the cook, and dropped
// in by the assistants, wait in a first-in, first-out queue shown as a tower
// and sell one at a time, forever, on real time: each sale pays the dish's
// selling value in `_sellFor` into the bank and raises FoodSold. The cook may
// hand over only while queued plus flying dishes are below DEFAULT_CAPACITY;
// the assistants have no limit. A selling combo that grows with each sale, up
// to the backlog, shortens the next sale by up to half. During a run the shop
// keeps selling; only its feedback, floating number and sound are silent.
//
// Nothing of the shop is saved: dishes still queued when the scene ends are lost.
// The tower shows one sprite per queued dish plus those still flying in; it is
// cleared while the shop is disabled and rebuilt from the queue on enabling.
//
//   components:
//     DishSeller:
//       _loadingBar: Bar/Fill
//       _foodTowerController: Stack
//       _interactionModule: Zone
//       _sellFor: data/resources/gold
//       _addItemAnimation: data/flights/to_shop
#pragma once

#include <cstdint>
#include <deque>

#include <engine/core/event.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <game/model/inventory/sequenced_arrival_queue.h>
#include <game/model/items/item_union.h>

namespace engine {
class FeedbackPlayer;
class Image;
class SceneObject;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {
class Item;
class ItemFlyingAnimation;
class ItemTower;
} // namespace game::effects

namespace game::model {
class Resource;
}

namespace game::kitchen {

class InteractionModule;

class DishSeller final : public engine::Component {
public:
    static constexpr std::int32_t DEFAULT_CAPACITY = 256;
    /// Seconds: no sale is shorter before the combo (so none is shorter than half of it).
    static constexpr float MIN_SELLING_TIME = 0.05f;

    static void Describe(engine::Schema<DishSeller>& schema);

    effects::ItemTower& Tower() const;
    const engine::Ref<const effects::ItemFlyingAnimation>& ItemFlyingAnimation() const noexcept {
        return _addItemAnimation;
    }
    /// The dishes waiting to be sold, oldest first.
    const std::deque<model::ItemUnion>& FoodQueue() const noexcept { return _foodQueue; }
    /// Dishes handed over whose flights have not been committed yet.
    std::int32_t PendingArrivals() const noexcept { return _pendingFoodArrivals.PendingCount(); }
    std::uint32_t SellingCombo() const noexcept { return _sellingCombo; }
    bool IsCurrentlySelling() const noexcept { return _isCurrentlySelling; }

    /// Hands one dish over; with a sprite it flies onto the tower first. No limit is tested.
    void DepositFood(const model::ItemUnion& foodUnion, effects::Item* visuals);
    /// Enqueues at once with a fresh sprite on top of the tower.
    void DepositFood(const model::ItemUnion& foodUnion);
    /// The commit of a landed flight: enqueues (its sprite is already on the tower).
    void CommitDepositedFood(const model::ItemUnion& foodUnion);
    /// The cook may hand over now: below the limit with queued plus flying dishes, and holding a
    /// landed dish when there is a cook.
    bool CanDeposit() const;
    bool CanSell() const;
    /// Seconds the sale of the head dish lasts (of the last sold dish when the queue is empty;
    /// MIN_SELLING_TIME before the first dish).
    float GetCurrentSellingTime() const;
    /// Real seconds since the running sale began over its duration; not clamped.
    float SellProgress() const;
    /// Completes one sale at once; nothing when the queue is empty.
    void SellInstant();

    /// The zone's start and tick: hands over the cook's first dish.
    void OnInteract();
    void UpdateInteractableState();
    void UpdateInteractableCooldown();
    void UpdateSellingProgress();

    /// After every sale, with the dish sold.
    engine::Event<const model::ItemUnion&> FoodSold;
    /// After every sale, after FoodSold.
    inline static engine::StaticEvent<> FoodSoldStatic;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    using Reservation = model::SequencedArrivalQueue<model::ItemUnion>::Handle;

    engine::Task<> SellAll(engine::CancellationToken token);
    engine::Task<> SellSingle(engine::CancellationToken token);
    engine::Task<> SellInternal(engine::CancellationToken token);
    engine::Task<> DepositFoodAnimated(engine::Ref<effects::Item> visuals, Reservation reservation,
                                       engine::CancellationToken token);
    void OnStatsChanged();
    void TriggerFeedbacks();
    void ShowSaleCosmetics(std::uint64_t amount);

    engine::Ref<engine::Image> _loadingBar;
    engine::Ref<effects::ItemTower> _foodTowerController;
    engine::Ref<InteractionModule> _interactionModule;
    engine::Ref<const model::Resource> _sellFor;
    engine::Ref<engine::FeedbackPlayer> _OnSellFeedback;
    engine::Ref<engine::SceneObject> _resourceNumberParent;
    engine::Color _moneyNumberColor = engine::Color::White();
    engine::Ref<const effects::ItemFlyingAnimation> _addItemAnimation;

    std::deque<model::ItemUnion> _foodQueue;
    model::ItemUnion _lastSoldDish;
    float _lastSellStartTime = 0.f; ///< Real seconds.
    std::uint32_t _sellingCombo = 0;
    bool _isCurrentlySelling = false;
    model::SequencedArrivalQueue<model::ItemUnion> _pendingFoodArrivals;
};

} // namespace game::kitchen
