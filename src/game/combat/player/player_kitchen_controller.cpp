/*
 * Moves dishes through two stages, a reservation in the arrival queue and then a place in
 * _carriedInventory. CarryFood reserves at once and either reports the arrival directly or starts
 * a flight; CarryFoodAnimated settles its reservation with either Arrive or Cancel, and
 * CommitCarriedFood receives the dishes the queue lets through. Capacity counts both stages, the
 * animator only the second. PopFirst and RemoveFood take from the list and the tower together, so
 * that sprites keep matching dishes.
 */
#include <algorithm>

#include <engine/animation/animator.h>
#include <engine/content/schema.h>
#include <engine/core/errors.h>
#include <engine/feedback/feedback_player.h>
#include <game/combat/player/player_kitchen_controller.h>
#include <game/combat/player/player_movement.h>
#include <game/combat/player/player_stats.h>
#include <game/effects/flights/item_flying_animation.h>
#include <game/effects/flights/item_tower_add_animation.h>
#include <game/effects/items/item.h>
#include <game/effects/towers/item_tower.h>
#include <game/effects/towers/item_tower_extensions.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>

namespace game::combat {

namespace {
constexpr std::string_view HOLDING_DISH = "is Holding Dish";
} // namespace

void PlayerKitchenController::Describe(engine::Schema<PlayerKitchenController>& schema) {
    schema.Field("_foodTowerController", &PlayerKitchenController::_foodTowerController).Required();
    schema.Field("_OnDishTakenFeedback", &PlayerKitchenController::_OnDishTakenFeedback);
    schema.Field("_playerAnimator", &PlayerKitchenController::_playerAnimator);
    schema.Field("_addItemAnimation", &PlayerKitchenController::_addItemAnimation);
    schema.Field("_playerMovement", &PlayerKitchenController::_playerMovement);
}

void PlayerKitchenController::OnCreate() {
    UpdateAnimatorData();
}

std::int32_t PlayerKitchenController::MaxInventorySize() {
    return CurrentStats().cooking.dishCarryLimit;
}

// Counting reservations keeps dishes in flight from overfilling the arms: with a limit of 3, two
// landed and one flying leave no room.
std::int32_t PlayerKitchenController::HeldAndPending() const noexcept {
    return static_cast<std::int32_t>(_carriedInventory.size()) + _pendingCarryArrivals.PendingCount();
}

bool PlayerKitchenController::IsCarrying() const noexcept {
    return HeldAndPending() > 0;
}

bool PlayerKitchenController::CanHold() const {
    return HeldAndPending() < MaxInventorySize();
}

effects::ItemTower& PlayerKitchenController::FoodTower() const {
    return _foodTowerController.Get();
}

PlayerMovement& PlayerKitchenController::PlayerMovement() const {
    return _playerMovement.Get();
}

void PlayerKitchenController::CarryFood(const model::Dish& dish, effects::Item* visuals) {
    if (!CanHold()) return;
    // Reserved before any flight starts, which fixes the dish's turn in the order and makes it
    // count against the limit at once.
    const auto reservation = _pendingCarryArrivals.Reserve(model::ItemUnion(dish));
    if (visuals) {
        // Not awaited: CarryFood returns while the sprite is still flying.
        CarryFoodAnimated(engine::Ref<effects::Item>(visuals), reservation, DestructionToken()).Forget();
    } else {
        // There is no flight to wait for, yet the dish still goes through the queue, so it can't
        // overtake an earlier one that is in the air.
        _pendingCarryArrivals.Arrive(reservation, Commit());
    }
    TriggerFeedbacks();
    // Taking a dish sounds twice in a row, so the pitch climbs two steps per dish.
    kitchen::RisingInteractionSoundManager::Play(kitchen::SoundType::PlayerInteraction);
    UpdateAnimatorData();
}

engine::Task<>
PlayerKitchenController::CarryFoodAnimated(engine::Ref<effects::Item> visuals,
                                           model::SequencedArrivalQueue<model::ItemUnion>::Handle reservation,
                                           engine::CancellationToken token) {
    // The queue and the tower belong to this controller: when it goes, the flight is dropped and
    // later arrivals still commit in order.
    struct Settle {
        PlayerKitchenController& self;
        engine::Ref<effects::Item> visuals;
        model::SequencedArrivalQueue<model::ItemUnion>::Handle reservation;
        bool landed = false;
        // Runs on every way out of the coroutine, also when the wait ends by an exception, so no
        // reservation stays open and holds up the dishes behind it.
        ~Settle() {
            if (landed) return;
            self._pendingCarryArrivals.Cancel(reservation, self.Commit());
            if (effects::Item* item = visuals.TryGet()) item->Release();
            self.UpdateAnimatorData();
        }
    } settle{*this, visuals, reservation};
    co_await effects::ItemTowerAddAnimation::AddAnimatedUntilArrival(_foodTowerController, visuals,
                                                                     _addItemAnimation, token);
    // Set before Arrive, so the destructor doesn't cancel a reservation that is settled here.
    settle.landed = true;
    _pendingCarryArrivals.Arrive(reservation, Commit());
}

void PlayerKitchenController::CommitCarriedFood(const model::ItemUnion& dish) {
    _carriedInventory.push_back(dish);
    OnFoodAddedToInventory.Raise();
    UpdateAnimatorData();
}

model::ItemUnion PlayerKitchenController::PopFirst(engine::Ref<effects::Item>& visuals) {
    // Cleared first, so when nothing is carried the caller isn't left with an old sprite
    // reference.
    visuals = {};
    if (_carriedInventory.empty()) return {};
    // Copied out before erase shifts the other dishes down.
    const model::ItemUnion first = _carriedInventory.front();
    _carriedInventory.erase(_carriedInventory.begin());
    if (effects::ItemTower* tower = _foodTowerController.TryGet())
        effects::ItemTowerExtensions::Remove(*tower, visuals);
    TriggerFeedbacks();
    UpdateAnimatorData();
    return first;
}

void PlayerKitchenController::RemoveFood(const model::ItemUnion& item, engine::Ref<effects::Item>& visuals) {
    visuals = {};
    // Among equal dishes the oldest is taken, as the list runs from oldest to newest.
    const auto found = std::find(_carriedInventory.begin(), _carriedInventory.end(), item);
    if (found == _carriedInventory.end()) return;
    if (found == _carriedInventory.begin()) {
        // The oldest dish leaves through PopFirst and so also triggers the feedback and sound,
        // which a dish from further up does not.
        PopFirst(visuals);
        return;
    }
    // Worked out before erase, which invalidates the iterator. List and tower share the index:
    // taking the third dish, index 2, removes the sprite at 2.
    const auto index = static_cast<std::int32_t>(found - _carriedInventory.begin());
    _carriedInventory.erase(found);
    if (effects::ItemTower* tower = _foodTowerController.TryGet()) tower->Remove(index, visuals);
    UpdateAnimatorData();
}

void PlayerKitchenController::TriggerFeedbacks() {
    if (engine::FeedbackPlayer* feedback = _OnDishTakenFeedback.TryGet()) {
        if (feedback->IsPlaying()) {
            // A run stopped midway can leave its values half changed; restoring them lets the next
            // one start from the initial state.
            feedback->Stop();
            feedback->RestoreInitialValues();
        }
        feedback->Play();
    }
    kitchen::RisingInteractionSoundManager::Play(kitchen::SoundType::PlayerInteraction);
}

void PlayerKitchenController::UpdateAnimatorData() {
    // Looks at landed dishes only, so the flag stays false while the first dish is still in the
    // air.
    if (engine::Animator* animator = _playerAnimator.TryGet())
        animator->SetBool(HOLDING_DISH, HasLandedFood());
}

} // namespace game::combat
