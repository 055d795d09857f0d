// DishSeller: the shop counter. Dishes handed over by the cook, and dropped
// in by the assistants, wait in a first-in, first-out queue shown as a tower
// and sell one at a time, forever, on real time: each sale pays the dish's
// selling value in `_sellFor` into the bank and raises FoodSold. The cook may
// hand over only while queued plus flying dishes are below DEFAULT_CAPACITY;
// the assistants have no limit. A selling combo that grows with each sale, up
// to the backlog, shortens the next sale by up to half. During a run the shop
// keeps selling; only its feedback, floating number and sound are silent.
#pragma once

#include <cstdint>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/core/static_state.h>
#include <engine/scene/component.h>
#include <game/model/items/item_union.h>

namespace engine {
template <class T>
class Schema;
}

namespace game::effects {
class Item;
class ItemFlyingAnimation;
class ItemTower;
} // namespace game::effects

namespace game::kitchen {

class DishSeller final : public engine::Component {
public:
    static constexpr std::int32_t DEFAULT_CAPACITY = 256;

    static void Describe(engine::Schema<DishSeller>& schema);

    effects::ItemTower& Tower() const;
    /// Hands one dish over; with a sprite it flies onto the tower first. No limit is tested.
    void DepositFood(const model::ItemUnion& foodUnion, effects::Item* visuals);
    /// Enqueues at once with a fresh sprite on top of the tower.
    void DepositFood(const model::ItemUnion& foodUnion);
    /// The cook may hand over now.
    bool CanDeposit() const;
    bool CanSell() const;
    /// Seconds the sale of the head dish lasts (of the last sold dish when the queue is empty).
    float GetCurrentSellingTime() const;
    float SellProgress() const;

    /// After every sale, with the dish sold.
    engine::Event<const model::ItemUnion&> FoodSold;
    /// After every sale, after FoodSold.
    inline static engine::StaticEvent<> FoodSoldStatic;

    // The owner adds the rest of the shop.
};

} // namespace game::kitchen
