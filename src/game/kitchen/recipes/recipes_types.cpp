/*
 * Registers the kitchen's recipe components with the content registry, each under the name by
 * which authored content refers to it, so a name changed here must be changed in that content too.
 */
#include <engine/content/content_registry.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/recipes/recipe_category_toggle.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/kitchen/recipes/recipes_types.h>

namespace game::kitchen {

void RegisterRecipesTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<KitchenManager>("KitchenManager");
    registry.AddComponent<RecipeSelector>("RecipeSelector");
    registry.AddComponent<RecipeSelectionButton>("RecipeSelectionButton");
    registry.AddComponent<RecipeCategoryToggle>("RecipeCategoryToggle");
}

} // namespace game::kitchen
