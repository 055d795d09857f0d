// The sewer opening's two sounds: goo rising, faded in and out, and the eruption.
#include <algorithm>

#include <engine/core/time.h>
#include <engine/tasks/waits.h>
#include <game/dungeon/hazards/sewer_light_controller.h>

namespace game::dungeon {

// The old fade has to go along with the old start: a fade-out still running would stop the source
// at its end and cut off the new playback.
void SewerLightController::PlayEmergeAudio() {
    CancelEmergeAudio();
    CancelEmergeAudioFade();
    if (!_emergeAudioSource) return;
    PlayEmergeAudioAsync(Restart(_emergeAudioCancellationTokenSource)).Forget();
}

engine::Task<> SewerLightController::PlayEmergeAudioAsync(engine::CancellationToken token) {
    // An offset of 0 skips the wait altogether. A cancelled wait ends the task before the source
    // is touched.
    if (_emergeAudioPlayOffset > 0.f &&
        co_await engine::Delay(_emergeAudioPlayOffset, token).SuppressCancellationThrow())
        co_return;
    // Looked up after the wait, since the source can disappear while the offset runs.
    engine::AudioSource* source = _emergeAudioSource.TryGet();
    if (token.IsCancellationRequested() || !source) co_return;
    // Silenced before Play so that the sound does not start at its previous volume before the
    // fade-in takes over.
    source->SetVolume(0.f);
    source->Play();
    // The fade runs under its own slot, so cancelling the start afterwards does not stop it.
    FadeEmergeAudio(0.f, _emergeAudioVolume, _emergeAudioFadeInDuration, false);
}

void SewerLightController::PlayEruptionAudio() {
    CancelEruptionAudio();
    if (!_eruptionAudioSource) return;
    PlayEruptionAudioAsync(Restart(_eruptionAudioCancellationTokenSource)).Forget();
}

engine::Task<> SewerLightController::PlayEruptionAudioAsync(engine::CancellationToken token) {
    if (_eruptionAudioPlayOffset > 0.f &&
        co_await engine::Delay(_eruptionAudioPlayOffset, token).SuppressCancellationThrow())
        co_return;
    engine::AudioSource* source = _eruptionAudioSource.TryGet();
    if (token.IsCancellationRequested() || !source) co_return;
    source->SetVolume(_eruptionAudioVolume);
    source->Play();
}

void SewerLightController::FadeOutEmergeAudio() {
    // Drops a start still waiting for its offset. In that case nothing is playing yet and the fade
    // below is skipped.
    CancelEmergeAudio();
    const engine::AudioSource* source = _emergeAudioSource.TryGet();
    // Begins at the current volume, so a fade-in interrupted at 0.4 falls from 0.4 instead of
    // jumping to full volume first.
    if (source && source->IsPlaying())
        FadeEmergeAudio(source->Volume(), 0.f, _emergeAudioFadeOutDuration, true);
}

void SewerLightController::FadeEmergeAudio(float from, float to, float duration, bool stopAtEnd) {
    CancelEmergeAudioFade();
    engine::AudioSource* source = _emergeAudioSource.TryGet();
    if (!source) return;
    if (duration <= 0.f) {
        source->SetVolume(to);
        if (stopAtEnd) source->Stop();
        return;
    }
    FadeEmergeAudioAsync(from, to, duration, stopAtEnd, Restart(_emergeAudioFadeCancellationTokenSource))
        .Forget();
}

engine::Task<> SewerLightController::FadeEmergeAudioAsync(float from, float to, float duration,
                                                          bool stopAtEnd, engine::CancellationToken token) {
    float elapsed = 0.f;
    while (elapsed < duration && !token.IsCancellationRequested()) {
        elapsed += engine::Time::DeltaTime();
        // Resolved again on every frame, because the source may be gone after the last wait.
        engine::AudioSource* source = _emergeAudioSource.TryGet();
        if (!source) co_return;
        source->SetVolume(from + (to - from) * std::clamp(elapsed / duration, 0.f, 1.f));
        if (co_await engine::NextFrame(token).SuppressCancellationThrow()) co_return;
    }
    engine::AudioSource* source = _emergeAudioSource.TryGet();
    // Only a fade that ran to its end may stop the source; a cancelled one leaves it playing for
    // its successor.
    if (token.IsCancellationRequested() || !source) co_return;
    source->SetVolume(to);
    if (stopAtEnd) source->Stop();
}

void SewerLightController::ResetAudioState() {
    // All tasks end before the sources are stopped, otherwise a waiting start could play again
    // after the reset.
    CancelEmergeAudio();
    CancelEruptionAudio();
    CancelEmergeAudioFade();
    if (engine::AudioSource* emerge = _emergeAudioSource.TryGet()) {
        emerge->Stop();
        emerge->SetVolume(0.f);
    }
    if (engine::AudioSource* eruption = _eruptionAudioSource.TryGet()) {
        eruption->Stop();
        eruption->SetVolume(_eruptionAudioVolume);
    }
}

} // namespace game::dungeon
