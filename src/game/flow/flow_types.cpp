#include <engine/content/content_registry.h>
#include <game/flow/flow_types.h>
#include <game/flow/input/input_types.h>
#include <game/flow/pause_on_enable.h>
#include <game/flow/run_time_driver.h>
#include <game/flow/screen_transition.h>
#include <game/flow/stats/stats_types.h>

namespace game::flow {

void RegisterFlowTypes(engine::ContentRegistry& registry) {
    // One line a type or a subfolder.
    registry.AddComponent<RunTimeDriver>("RunTimeDriver");
    registry.AddComponent<PauseOnEnable>("PauseOnEnable");
    registry.AddDataAsset<ScreenTransition>("ScreenTransition");
    RegisterInputTypes(registry);
    RegisterStatsTypes(registry);
}

} // namespace game::flow
