/*
 * Adds the floating number records, data assets, popups and their spawners to the content registry
 * under string names. Records go in ahead of the data asset that shares their prefix, and the
 * components follow once both configs are in. Only the drift range record is looked up first; the
 * other registrations are unconditional, so a second call on the same registry would add those
 * types again.
 */
#include <engine/content/content_registry.h>
#include <foundation/math/closed_range.h>
#include <game/ui/numbers/buff_number.h>
#include <game/ui/numbers/damage_number.h>
#include <game/ui/numbers/floating_number_animation_config.h>
#include <game/ui/numbers/numbers_types.h>
#include <game/ui/numbers/recipe_unlock_text.h>
#include <game/ui/numbers/resource_number.h>

namespace game::ui {

void RegisterNumbersTypes(engine::ContentRegistry& registry) {
    // The drift range record may be registered by another folder too.
    if (!registry.FindType(typeid(foundation::MinMax2))) registry.AddRecord<foundation::MinMax2>("MinMax2");
    registry.AddRecord<FloatingNumberAnimationConfig::Animation>("FloatingNumberAnimation");
    registry.AddDataAsset<FloatingNumberAnimationConfig>("FloatingNumberAnimationConfig");
    registry.AddRecord<DamageNumberVisualsConfig::Visuals>("DamageNumberVisuals");
    registry.AddDataAsset<DamageNumberVisualsConfig>("DamageNumberVisualsConfig");

    // A popup and its spawner are separate components, so a new kind of popup needs a line for
    // both.
    registry.AddComponent<DamageNumber>("DamageNumber");
    registry.AddComponent<ResourceNumber>("ResourceNumber");
    registry.AddComponent<BuffNumber>("BuffNumber");
    registry.AddComponent<RecipeUnlockFloatingText>("RecipeUnlockFloatingText");
    registry.AddComponent<DamageNumberSpawner>("DamageNumberSpawner");
    registry.AddComponent<ResourceNumbersSpawner>("ResourceNumbersSpawner");
    registry.AddComponent<BuffNumbersSpawner>("BuffNumbersSpawner");
    registry.AddComponent<RecipeUnlockTextSpawner>("RecipeUnlockTextSpawner");
}

} // namespace game::ui
