/*
 * Turns a collider entering the scroll's trigger into one recipe unlock. OnTriggerEnter filters
 * the contact and starts Claim as a detached task, which unlocks, switches the collider off, waits
 * for the feedback and destroys the object. Both check `_claimed`, which OnEnable and a failed
 * unlock clear again.
 */
#include <engine/content/schema.h>
#include <engine/feedback/feedback_player.h>
#include <engine/physics/collider.h>
#include <engine/scene/scene_object.h>
#include <foundation/feedback/feedback_extensions.h>
#include <game/combat/player/player_manager.h>
#include <game/dungeon/loot/recipe_chest_reward.h>
#include <game/dungeon/pickups/recipe_scroll_pickup.h>

namespace game::dungeon {
namespace {

bool OnLayers(std::uint32_t mask, int layer) noexcept {
    // The range test comes before the shift, as shifting a 32-bit value by 32 or more is
    // undefined. A mask of 4 accepts layer 2 alone.
    return layer >= 0 && layer < 32 && ((mask >> static_cast<unsigned>(layer)) & 1u) != 0;
}

} // namespace

void RecipeScrollPickup::Describe(engine::Schema<RecipeScrollPickup>& schema) {
    schema.Field("_playerLayer", &RecipeScrollPickup::_playerLayer);
    schema.Field("_onSpawn", &RecipeScrollPickup::_onSpawn);
    schema.Field("_onPickUp", &RecipeScrollPickup::_onPickUp);
    schema.Field("_collider", &RecipeScrollPickup::_collider);
}

void RecipeScrollPickup::OnCreate() {
    if (!_collider.TryGet()) _collider = Object().GetComponent<engine::Collider>();
}

void RecipeScrollPickup::OnEnable() {
    _claimed = false;
    if (engine::Collider* collider = _collider.TryGet()) collider->SetEnabled(true);
    if (engine::FeedbackPlayer* spawn = _onSpawn.TryGet()) spawn->Play();
}

void RecipeScrollPickup::OnTriggerEnter(engine::Collider& other) {
    if (!Enabled() || _claimed || !OnLayers(_playerLayer, other.Object().Layer())) return;
    const combat::PlayerManager* player = combat::PlayerManager::Instance();
    // With no player manager the layer test alone decides.
    if (player && !combat::PlayerManagerExtensions::IsPlayerCollider(*player, &other)) return;
    Claim().Forget();
}

engine::Task<> RecipeScrollPickup::Claim() {
    if (_claimed) co_return;
    // Marked before the unlock, so a contact arriving during it or during the feedback cannot
    // claim a second recipe.
    _claimed = true;
    if (!RecipeRewards::TryUnlockNextRecipe()) {
        // The collider is still on here, so a later entry can try again.
        _claimed = false;
        co_return;
    }
    if (engine::Collider* collider = _collider.TryGet()) collider->SetEnabled(false);
    // Destroying the scroll meanwhile ends this task with it.
    if (engine::FeedbackPlayer* feedback = _onPickUp.TryGet())
        co_await foundation::FeedbackExtensions::PlayFeedbacksAsync(*feedback);
    if (!Object().IsDestroyRequested()) engine::Destroy(Object());
}

} // namespace game::dungeon
