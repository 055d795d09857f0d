/*
 * Start binds the bank view to the persistent bank, then narrows its ingredients by recipe. The
 * first filter comes from the selector's current recipe and later ones from RecipeChanged; both go
 * through OnRecipeChanged, so one rule decides. The subscription lasts from start to destruction,
 * whether or not the component is enabled in between.
 */
#include <engine/content/schema.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/model/inventory/player_inventory.h>
#include <game/model/items/recipe.h>
#include <game/model/save/save_data_handler.h>
#include <game/ui/inventory/resource_bank_viewer.h>
#include <game/ui/inventory/view_player_inventory.h>

namespace game::ui {

void ViewPlayerInventory::Describe(engine::Schema<ViewPlayerInventory>& schema) {
    schema.Field("_viewer", &ViewPlayerInventory::_viewer).Required();
    schema.Field("_maxVisibleIngredients", &ViewPlayerInventory::_maxVisibleIngredients).AtLeast(1);
}

void ViewPlayerInventory::OnStart() {
    ResourceBankViewer* viewer = _viewer.TryGet();
    if (viewer && model::SaveDataHandler::Instance())
        viewer->SetView(model::UnsafeResourceBankRef(model::PlayerInventory::Instance()));
    SubscribeToRecipeSelector();
    const kitchen::RecipeSelector* selector = _recipeSelector.TryGet();
    // Applies the recipe already chosen without waiting for a change notice; without a selector
    // the null clears the filter.
    OnRecipeChanged(selector ? selector->CurrentRecipe() : nullptr);
}

void ViewPlayerInventory::OnDestroy() {
    Unsubscribe();
}

void ViewPlayerInventory::SubscribeToRecipeSelector() {
    // Dropping the old subscription first keeps a repeated call from leaving the handler
    // registered twice.
    Unsubscribe();
    _recipeSelector = kitchen::RecipeSelector::Instance();
    if (kitchen::RecipeSelector* selector = _recipeSelector.TryGet())
        selector->RecipeChanged.Add(this, &ViewPlayerInventory::OnRecipeChanged);
}

void ViewPlayerInventory::Unsubscribe() {
    if (kitchen::RecipeSelector* selector = _recipeSelector.TryGet())
        selector->RecipeChanged.Remove(this, &ViewPlayerInventory::OnRecipeChanged);
    // Emptied so that another Unsubscribe finds no selector and removes nothing.
    _recipeSelector = {};
}

void ViewPlayerInventory::OnRecipeChanged(const model::Recipe* recipe) {
    ResourceBankViewer* viewer = _viewer.TryGet();
    if (!viewer) return;
    if (recipe && model::BiomeIdExtensions::IsGameplayBiome(recipe->Biome())) {
        viewer->SetIngredientBiomeFilter(recipe->Biome(), _maxVisibleIngredients);
    } else {
        viewer->ClearIngredientBiomeFilter();
    }
}

} // namespace game::ui
