/*
 * Registers one driver and lets just that one step the clock, each stepping callback comparing
 * itself with the registered reference first.
 */
#include <game/flow/run_time.h>
#include <game/flow/run_time_driver.h>

namespace game::flow {

void RunTimeDriver::OnCreate() {
    if (RunTimeDriver* live = s_instance.Get().TryGet(); live && live != this) {
        engine::Destroy(*this);
        // Returning before Restart keeps the running clock's time.
        return;
    }
    s_instance = engine::Ref<RunTimeDriver>(this);
    RunTime::Restart();
}

void RunTimeDriver::OnPhysicsStep() {
    if (s_instance.Get().TryGet() == this) RunTime::detail::StepPhysics();
}

void RunTimeDriver::OnUpdate() {
    if (s_instance.Get().TryGet() == this) RunTime::detail::StepFrame();
}

} // namespace game::flow
