/*
 * Binds the kitchen's components, records and enums to the names that authored content uses for
 * them. The pot, recipe, seasoner and shop types are added by their own functions, called at the
 * end.
 */
#include <engine/content/content_registry.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/interaction/rising_interaction_sound_controller.h>
#include <game/kitchen/interaction/rising_interaction_sound_manager.h>
#include <game/kitchen/interaction/skill_tree_station.h>
#include <game/kitchen/kitchen_types.h>
#include <game/kitchen/pot/pot_types.h>
#include <game/kitchen/recipes/recipes_types.h>
#include <game/kitchen/seasoner/seasoner_types.h>
#include <game/kitchen/shop/shop_types.h>

namespace game::kitchen {

void RegisterKitchenTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    registry.AddComponent<InteractionModule>("InteractionModule");
    // Authored lists write these names, as in `type: ShopSale`, so renaming one here breaks
    // content that uses it. A new enumerator needs its own pair before content can name it.
    registry.AddEnum<SoundType>("SoundType", {{"PlayerInteraction", SoundType::PlayerInteraction},
                                              {"ShopSale", SoundType::ShopSale},
                                              {"CookFinished", SoundType::CookFinished},
                                              {"SkillAppeared", SoundType::SkillAppeared}});
    registry.AddComponent<RisingInteractionSoundController>("RisingInteractionSoundController");
    // A mapping is a plain list entry inside the manager, not a component on an object, so it is
    // registered as a record.
    registry.AddRecord<RisingInteractionSoundManager::Mapping>("RisingInteractionSoundManager.Mapping");
    registry.AddComponent<RisingInteractionSoundManager>("RisingInteractionSoundManager");
    registry.AddComponent<SkillTreeStation>("SkillTreeStation");
    RegisterPotTypes(registry);
    RegisterRecipesTypes(registry);
    RegisterSeasonerTypes(registry);
    RegisterShopTypes(registry);
}

} // namespace game::kitchen
