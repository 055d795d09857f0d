/*
 * Writes the global time scale, so the latest enable or disable decides it.
 */
#include <engine/core/time.h>
#include <game/flow/pause_on_enable.h>

namespace game::flow {

void PauseOnEnable::OnEnable() {
    engine::Time::SetScale(0.f);
}

void PauseOnEnable::OnDisable() {
    engine::Time::SetScale(1.f);
}

} // namespace game::flow
