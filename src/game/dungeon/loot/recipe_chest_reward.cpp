/*
 * Turns a death into a recipe unlock. Enabling arms the reward and subscribes to the killable; its
 * death asks the kitchen manager for the next recipe and, on success, raises the notice and marks
 * the reward claimed.
 */
#include <engine/content/schema.h>
#include <game/combat/damage/damage_interfaces.h>
#include <game/dungeon/loot/recipe_chest_reward.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/ui/numbers/recipe_unlock_text.h>

namespace game::dungeon {

namespace RecipeRewards {

bool TryUnlockNextRecipe() {
    kitchen::KitchenManager* kitchen = kitchen::KitchenManager::Instance();
    const model::Recipe* recipe = nullptr;
    if (!kitchen || !kitchen->TryUnlockNextRecipe(recipe)) return false;
    // The notice is optional: without its spawner the unlock still counts as granted.
    if (ui::RecipeUnlockTextSpawner* notice = ui::RecipeUnlockTextSpawner::Instance())
        notice->ShowAbovePlayer();
    return true;
}

} // namespace RecipeRewards

void RecipeChestReward::Describe(engine::Schema<RecipeChestReward>& schema) {
    schema.Field("_killable", &RecipeChestReward::_killable);
}

void RecipeChestReward::OnEnable() {
    _claimed = false;
    if (combat::IKillable* killable = _killable.TryGet()) {
        killable->OnDeath().Add(this, &RecipeChestReward::OnKilled);
        _subscribed = _killable;
    }
}

void RecipeChestReward::OnDisable() {
    if (combat::IKillable* killable = _subscribed.TryGet())
        killable->OnDeath().Remove(this, &RecipeChestReward::OnKilled);
    _subscribed.Reset();
}

void RecipeChestReward::OnKilled(combat::IKillable& /*killable*/) {
    if (_claimed) return;
    // Claimed only on success, so after a failed unlock a later death in the same enable can try
    // again.
    if (RecipeRewards::TryUnlockNextRecipe()) _claimed = true;
}

} // namespace game::dungeon
