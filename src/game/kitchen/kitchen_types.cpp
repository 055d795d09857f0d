#include <engine/content/content_registry.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/interaction/rising_interaction_sound_controller.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/kitchen/interaction/skill_tree_station.h>
#include <game/kitchen/kitchen_types.h>
#include <game/kitchen/pot/cooker.h>
#include <game/kitchen/pot/cooker_interaction_binder.h>
#include <game/kitchen/pot/pot_visuals.h>
#include <game/kitchen/recipes/kitchen_manager.h>
#include <game/kitchen/recipes/recipe_category_toggle.h>
#include <game/kitchen/recipes/recipe_selection_button.h>
#include <game/kitchen/recipes/recipe_selector.h>
#include <game/kitchen/seasoner/seasoner_types.h>
#include <game/kitchen/shop/shop_types.h>

namespace game::kitchen {

void RegisterKitchenTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    registry.AddComponent<InteractionModule>("InteractionModule");
    registry.AddEnum<SoundType>("SoundType", {{"PlayerInteraction", SoundType::PlayerInteraction},
                                              {"ShopSale", SoundType::ShopSale},
                                              {"CookFinished", SoundType::CookFinished},
                                              {"SkillAppeared", SoundType::SkillAppeared}});
    registry.AddComponent<RisingInteractionSoundController>("RisingInteractionSoundController");
    registry.AddRecord<RisingInteractionSoundManager::Mapping>("RisingInteractionSoundManager.Mapping");
    registry.AddComponent<RisingInteractionSoundManager>("RisingInteractionSoundManager");
    registry.AddComponent<SkillTreeStation>("SkillTreeStation");
    // The pot and the recipes.
    registry.AddEnum<Cooker::CookingStopTrigger>(
        "CookingStopTrigger",
        {{"OnRecipePanelOpen", Cooker::CookingStopTrigger::OnRecipePanelOpen},
         {"OnDifferentRecipeSelected", Cooker::CookingStopTrigger::OnDifferentRecipeSelected}});
    registry.AddComponent<Cooker>("Cooker");
    registry.AddComponent<CookerInteractionBinder>("CookerInteractionBinder");
    registry.AddRecord<PotVisuals::Flame>("PotFlame");
    registry.AddRecord<PotVisuals::Water>("PotWater");
    registry.AddComponent<PotVisuals>("PotVisuals");
    registry.AddComponent<KitchenManager>("KitchenManager");
    registry.AddComponent<RecipeSelector>("RecipeSelector");
    registry.AddComponent<RecipeSelectionButton>("RecipeSelectionButton");
    registry.AddComponent<RecipeCategoryToggle>("RecipeCategoryToggle");
    RegisterSeasonerTypes(registry);
    RegisterShopTypes(registry);
}

} // namespace game::kitchen
