/*
 * Ties the flow types to the names they are registered under, by filling a registry that the
 * caller owns. Components, data assets and plain records each go in through their own Add call,
 * while the input, stats and settings types are passed on to functions that take the same
 * registry. Boot moves its filled registry into the content library before loading content, so
 * registration has to be finished by then.
 */
#include <engine/content/content_registry.h>
#include <game/flow/binders/bind_mixer_group.h>
#include <game/flow/binders/confine_transform_to_level_border.h>
#include <game/flow/binders/cursor_icon_switcher.h>
#include <game/flow/binders/disable_on_round_over.h>
#include <game/flow/binders/enable_on_boss_death.h>
#include <game/flow/binders/set_active_stat_condition.h>
#include <game/flow/biome_selection.h>
#include <game/flow/flow_types.h>
#include <game/flow/game_manager.h>
#include <game/flow/input/input_types.h>
#include <game/flow/music/background_music_controller.h>
#include <game/flow/music/volume_controller.h>
#include <game/flow/pause_on_enable.h>
#include <game/flow/pause_timer_untill_enemy_killed.h>
#include <game/flow/run_manager.h>
#include <game/flow/run_time_driver.h>
#include <game/flow/screen_transition.h>
#include <game/flow/settings/settings_types.h>
#include <game/flow/start_game.h>
#include <game/flow/stats/stats_types.h>

namespace game::flow {

void RegisterFlowTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    registry.AddComponent<RunTimeDriver>("RunTimeDriver");
    registry.AddComponent<PauseOnEnable>("PauseOnEnable");
    registry.AddDataAsset<ScreenTransition>("ScreenTransition");
    // Boot gives the input composites to the input system by a separate call,
    // RegisterInputComposites.
    RegisterInputTypes(registry);
    RegisterStatsTypes(registry);
    RegisterSettingsTypes(registry);

    // Each name is a plain string beside the template argument, so renaming a class leaves its
    // registered name as it was.
    registry.AddComponent<GameManager>("GameManager");
    registry.AddComponent<RunManager>("RunManager");
    registry.AddComponent<StartGame>("StartGame");
    registry.AddComponent<PauseTimerUntillEnemyKilled>("PauseTimerUntillEnemyKilled");
    registry.AddComponent<BiomeSelection>("BiomeSelection");
    // A struct nested in BiomeSelection, registered as a record under its short name, without the
    // outer class.
    registry.AddRecord<BiomeSelection::EnemyPreviewSlot>("EnemyPreviewSlot");
    registry.AddComponent<BackgroundMusicController>("BackgroundMusicController");
    registry.AddComponent<VolumeController>("VolumeController");
    registry.AddComponent<BindMixerGroup>("BindMixerGroup");
    registry.AddComponent<ConfineTransformToLevelBorder>("ConfineTransformToLevelBorder");
    registry.AddComponent<DisableOnRoundOver>("DisableOnRoundOver");
    registry.AddComponent<EnableOnBossDeath>("EnableOnBossDeath");
    registry.AddComponent<SetActiveStatCondition>("SetActiveStatCondition");
    registry.AddComponent<CursorIconSwitcher>("CursorIconSwitcher");
}

} // namespace game::flow
