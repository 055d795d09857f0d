/*
 * Runs one waiting task per activation: enabling plays the clip and starts the wait, disabling
 * cancels it, and a wait that ends uncancelled releases the effect.
 */
#include <engine/tasks/waits.h>
#include <game/effects/vfx_animation.h>

namespace game::effects {

void VFXAnimation::Describe(engine::Schema<VFXAnimation>& schema) {
    schema.Field("_animation", &VFXAnimation::_animation).Required();
}

void VFXAnimation::OnEnable() {
    PlayAnimation(foundation::GetCancellationTokenSource(*this, _cts)).Forget();
}

void VFXAnimation::OnDisable() {
    if (!_cts) return;
    foundation::TryCancel(_cts);
    _cts->Dispose();
    // Emptied so that the next activation starts with a new source, not the cancelled one.
    _cts.reset();
}

engine::Task<> VFXAnimation::PlayAnimation(engine::CancellationToken token) {
    if (engine::ClipPlayer* animation = _animation.TryGet()) animation->Play();
    // A clip player that is gone also ends the wait, so the effect still returns. Cancellation
    // arrives as a result, not an exception.
    const bool cancelled = co_await engine::WaitWhile(
                               [this] {
                                   const engine::ClipPlayer* animation = _animation.TryGet();
                                   return animation && animation->IsPlaying();
                               },
                               token)
                               .SuppressCancellationThrow();
    if (!cancelled) Release();
}

} // namespace game::effects
