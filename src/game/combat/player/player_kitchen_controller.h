// PlayerKitchenController: the cook in the kitchen and the dishes in its arms,
// shown as a small tower of dish sprites. The pot and the seasoning station
// hand dishes to it while CanHold; the seasoning station and the shop counter
// take them. A dish handed over with a sprite first flies into the tower and
// only counts as carried once it has landed, and dishes count in the order they
// were handed over, whatever order their flights land in. The animator's
// "is Holding Dish" follows HasLandedFood. The latest one created is the
// Instance; the game manager also knows it (GameManager::PlayerKitchenController).
//
// Invariant: only CarryFood adds, and only while carried plus pending dishes
// are below `cooking.dishCarryLimit`. What the cook carries is not saved.
//
//   components:
//     PlayerKitchenController:
//       _foodTowerController: Hands
//       _playerAnimator: Body
//       _addItemAnimation: data/flights/to_hands
//       _playerMovement: .
#pragma once

#include <cstdint>
#include <vector>

#include <engine/core/event.h>
#include <engine/core/ref.h>
#include <engine/scene/scene_singleton.h>
#include <engine/tasks/cancellation.h>
#include <engine/tasks/task.h>
#include <game/model/inventory/sequenced_arrival_queue.h>
#include <game/model/items/dish.h>
#include <game/model/items/item_union.h>

namespace engine {
class Animator;
class FeedbackPlayer;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {
class Item;
class ItemFlyingAnimation;
class ItemTower;
} // namespace game::effects

namespace game::combat {

class PlayerMovement;

class PlayerKitchenController final : public engine::SceneSingleton<PlayerKitchenController> {
public:
    static void Describe(engine::Schema<PlayerKitchenController>& schema);

    /// `cooking.dishCarryLimit`, read at each use.
    static std::int32_t MaxInventorySize();
    /// Carried or still flying in.
    bool IsCarrying() const noexcept;
    /// At least one dish has landed in the arms.
    bool HasLandedFood() const noexcept { return !_carriedInventory.empty(); }
    /// Dishes taken that are still flying into the arms.
    std::int32_t PendingArrivals() const noexcept { return _pendingCarryArrivals.PendingCount(); }
    /// Carried plus pending below the limit.
    bool CanHold() const;

    /// Takes a dish from a station; with a sprite it flies into the tower first. Nothing without room.
    void CarryFood(const model::Dish& dish, effects::Item* visuals);
    /// Hands over the oldest dish with its bottom sprite; the empty item and none when empty.
    model::ItemUnion PopFirst(engine::Ref<effects::Item>& visuals);
    /// Takes the first carried dish equal to `item` out with the sprite at its place.
    void RemoveFood(const model::ItemUnion& item, engine::Ref<effects::Item>& visuals);
    /// Restarts the dish-taken feedback and plays the rising PlayerInteraction sound.
    void TriggerFeedbacks();
    /// "is Holding Dish" = HasLandedFood.
    void UpdateAnimatorData();

    effects::ItemTower& FoodTower() const;
    combat::PlayerMovement& PlayerMovement() const;
    /// The carried dishes, oldest first. The seasoner's binder removes from it itself.
    std::vector<model::ItemUnion>& CarriedInventory() noexcept { return _carriedInventory; }

    /// A dish has landed in the arms.
    engine::Event<> OnFoodAddedToInventory;

protected:
    void OnCreate() override;

private:
    std::int32_t HeldAndPending() const noexcept;
    /// The queue's commit step, the same for every arrival and cancellation.
    auto Commit() {
        return [this](const model::ItemUnion& dish) { CommitCarriedFood(dish); };
    }
    engine::Task<> CarryFoodAnimated(engine::Ref<effects::Item> visuals,
                                     model::SequencedArrivalQueue<model::ItemUnion>::Handle reservation,
                                     engine::CancellationToken token);
    void CommitCarriedFood(const model::ItemUnion& dish);

    engine::Ref<effects::ItemTower> _foodTowerController;
    engine::Ref<engine::FeedbackPlayer> _OnDishTakenFeedback;
    engine::Ref<engine::Animator> _playerAnimator;
    engine::Ref<const effects::ItemFlyingAnimation> _addItemAnimation;
    engine::Ref<combat::PlayerMovement> _playerMovement;
    std::vector<model::ItemUnion> _carriedInventory;
    model::SequencedArrivalQueue<model::ItemUnion> _pendingCarryArrivals;
};

} // namespace game::combat
