/*
 * Advances the save's unlock index by one step through the recipe list, then informs the recipe
 * book and the task flow, and saves last so that the raised index is written.
 */
#include <algorithm>

#include <engine/content/schema.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/model/items/recipe.h>
#include <game/model/save/save_data_extensions.h>
#include <game/model/save/save_data_handler.h>
#include <game/progression/tasks/task_flow_controller.h>

namespace game::kitchen {

void KitchenManager::Describe(engine::Schema<KitchenManager>& schema) {
    schema.Field("_recipes", &KitchenManager::_recipes);
}

bool KitchenManager::TryUnlockNextRecipe(const model::Recipe*& unlockedRecipe) {
    unlockedRecipe = nullptr;
    model::SaveDataHandler* save = model::SaveDataHandler::Instance();
    if (!save || _recipes.empty()) return false;
    const std::int32_t last = std::max(static_cast<std::int32_t>(_recipes.size()) - 1, 0);
    // With three recipes the last index is 2, so a save at 2 or beyond, such as one made with a
    // longer list, unlocks nothing.
    if (save->data.latestUnlockedRecipeIndex >= last) return false;

    model::SaveDataExtensions::IncreaseLatestUnlockedRecipeIndex(save->data);
    const std::int32_t index = std::clamp(save->data.latestUnlockedRecipeIndex, 0, last);
    // An entry whose reference is empty gives null although the call returns true, so callers
    // should test the pointer too.
    unlockedRecipe = _recipes[static_cast<std::size_t>(index)].TryGet();
    if (RecipeSelector* book = RecipeSelector::Instance()) book->OnNewRecipesUnlocked();
    // Recipes are unlocked in the dungeon; the popup shows after the return to the kitchen.
    if (progression::TaskFlowController* tasks = progression::TaskFlowController::Instance())
        tasks->QueueRecipeUnlockPopup(unlockedRecipe);
    save->Save();
    return true;
}

} // namespace game::kitchen
