/*
 * Registers the HUD's components and the weapon type enum with the content registry, each under a
 * string name.
 */
#include <engine/content/content_registry.h>
#include <game/ui/hud/enemy_health_bar.h>
#include <game/ui/hud/fps_counter.h>
#include <game/ui/hud/hud_types.h>
#include <game/ui/hud/level_number_text.h>
#include <game/ui/hud/level_progression_bar.h>
#include <game/ui/hud/run_buff_hud_view.h>
#include <game/ui/hud/run_counters.h>
#include <game/ui/hud/run_timer.h>
#include <game/ui/hud/task_hud_view.h>
#include <game/ui/hud/weapon_cooldown_indicator.h>
#include <game/ui/hud/world_space_ui.h>

namespace game::ui {

// A component added to the HUD needs its own line here to be registered. The strings do not follow
// a rename of the C++ class, so the two can be changed independently.
void RegisterHudTypes(engine::ContentRegistry& registry) {
    registry.AddComponent<RunTimer>("RunTimer");
    registry.AddComponent<LevelProgressionBar>("LevelProgressionBar");
    registry.AddComponent<GooCounter>("GooCounter");
    registry.AddComponent<GoldenCounter>("GoldenCounter");
    registry.AddComponent<LevelNumberText>("LevelNumberText");
    registry.AddComponent<RunBuffHudEntryView>("RunBuffHudEntryView");
    registry.AddComponent<RunBuffHudView>("RunBuffHudView");
    registry.AddComponent<WorldSpaceUI>("WorldSpaceUI");
    registry.AddComponent<WaterSplashHolder>("WaterSplashHolder");
    registry.AddComponent<FpsCounter>("FpsCounter");
    registry.AddComponent<EnemyHealthBar>("EnemyHealthBar");
    registry.AddComponent<EnemyHealthBarPool>("EnemyHealthBarPool");
    registry.AddComponent<TaskHUDView>("TaskHUDView");
    // Unlike the components, an enum lists its values one by one: an enumerator missing from this
    // list has no registered name, even though C++ code can still use it.
    registry.AddEnum<WeaponType>("WeaponType",
                                 {{"RollingPin", WeaponType::RollingPin}, {"Staff", WeaponType::Staff}});
    registry.AddComponent<WeaponCooldownIndicator>("WeaponCooldownIndicator");
}

} // namespace game::ui
