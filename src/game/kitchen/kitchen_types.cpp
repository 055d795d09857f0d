#include <engine/content/content_registry.h>
#include <game/kitchen/interaction/interaction_module.h>
#include <game/kitchen/interaction/rising_interaction_sound_controller.h>
#include <game/kitchen/kitchen_types.h>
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
    RegisterShopTypes(registry);
}

} // namespace game::kitchen
