/*
 * Pairs each feedback component type with the name that authored content uses for it.
 */
#include <engine/content/content_registry.h>
#include <game/combat/feedback/bind_damageable_feedbacks.h>
#include <game/combat/feedback/bind_health_bar.h>
#include <game/combat/feedback/boss_death_room_clear_explosion.h>
#include <game/combat/feedback/disable_on_death.h>
#include <game/combat/feedback/enemy_visuals_controller.h>
#include <game/combat/feedback/feedback_types.h>
#include <game/combat/feedback/outline_on_target.h>
#include <game/combat/feedback/set_common_material.h>
#include <game/combat/feedback/show_damage_numbers.h>

namespace game::combat {

// The strings are the keys seen in the "components:" examples of the headers. Changing one breaks
// content that still uses the old name, while renaming only the C++ class does not. A new feedback
// component needs its own line here before content can name it.
void RegisterFeedbackBinderTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<BindDamageableFeedbacks>("BindDamageableFeedbacks");
    registry.AddComponent<EnemyVisualsController>("EnemyVisualsController");
    registry.AddComponent<BindHealthBar>("BindHealthBar");
    registry.AddComponent<ShowDamageNumbers>("ShowDamageNumbers");
    registry.AddComponent<DisableOnDeath>("DisableOnDeath");
    registry.AddComponent<OutlineOnTarget>("OutlineOnTarget");
    registry.AddComponent<SetCommonMaterial>("SetCommonMaterial");
    registry.AddComponent<BossDeathRoomClearExplosion>("BossDeathRoomClearExplosion");
}

} // namespace game::combat
