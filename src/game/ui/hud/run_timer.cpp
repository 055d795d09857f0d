/*
 * Reads the run manager's remaining time each frame and passes it to the bar and then to the
 * sounds. The bar's range is set anew on a run start or a stats change and widened in between by
 * UpdateTimerDisplay.
 */
#include <algorithm>
#include <cmath>

#include <engine/audio/audio_source.h>
#include <engine/content/schema.h>
#include <engine/core/time.h>
#include <engine/ui/controls/slider.h>
#include <game/flow/run_manager.h>
#include <game/flow/stats/player_stats_manager.h>
#include <game/ui/hud/run_timer.h>

namespace game::ui {

void RunTimer::Describe(engine::Schema<RunTimer>& schema) {
    schema.Field("_slider", &RunTimer::_slider);
    schema.Field("_tickingAudio", &RunTimer::_tickingAudio);
    schema.Field("_ringAudio", &RunTimer::_ringAudio);
    schema.Field("timeToPlayWarningSound", &RunTimer::timeToPlayWarningSound);
}

void RunTimer::OnCreate() {
    // Subscribed from creation to destruction rather than while enabled, so the range is kept up
    // to date even when the component is disabled.
    flow::RunManager::OnRunStarted.Add(this, &RunTimer::SetStartingValues);
    flow::PlayerStatsManager::OnStatsChanged.Add(this, &RunTimer::SetStartingValues);
}

void RunTimer::OnDestroy() {
    flow::RunManager::OnRunStarted.Remove(this, &RunTimer::SetStartingValues);
    flow::PlayerStatsManager::OnStatsChanged.Remove(this, &RunTimer::SetStartingValues);
}

float RunTimer::EffectiveTimeToPlayWarningSound() const {
    const flow::RunManager* run = flow::RunManager::Instance();
    // With a multiplier of 2 the default 3 gives 6 timer units; without a run manager the factor
    // is 1.
    const float multiplier = run ? run->CurrentRunBiome().hungerDrainMultiplier : 1.f;
    return multiplier * static_cast<float>(timeToPlayWarningSound);
}

void RunTimer::SetStartingValues() {
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run) return;
    // Drops any widening left from an earlier top-up. With a base of 60 and 75 remaining, the
    // maximum becomes 60 here and UpdateTimerDisplay then raises it to 75.
    _displayMaxTime = std::max(1.f, static_cast<float>(run->baseTimerSeconds()));
    if (engine::Slider* slider = _slider.TryGet()) {
        slider->SetMinValue(0.f);
        slider->SetMaxValue(_displayMaxTime);
    }
    UpdateTimerDisplay(run->remainingTime);
}

void RunTimer::UpdateTimerDisplay(float remainingTime) {
    engine::Slider* slider = _slider.TryGet();
    if (!slider) return;
    // Caught before the widening below, which would otherwise store infinity as the bar's maximum.
    if (std::isinf(remainingTime)) {
        slider->SetMaxValue(std::max(_displayMaxTime, 1.f));
        slider->SetValue(slider->MaxValue());
        return;
    }
    const float value = std::max(remainingTime, 0.f);
    if (value > _displayMaxTime) {
        _displayMaxTime = value;
        slider->SetMaxValue(value);
    }
    if (slider->MaxValue() <= 0.f) slider->SetMaxValue(std::max(_displayMaxTime, 1.f));
    slider->SetValue(value);
}

void RunTimer::OnUpdate() {
    const flow::RunManager* run = flow::RunManager::Instance();
    if (!run) return;
    UpdateTimerDisplay(run->remainingTime);
    UpdateSounds(run->remainingTime);
}

void RunTimer::UpdateSounds(float remainingTime) {
    engine::AudioSource* tick = _tickingAudio.TryGet();
    if (!tick) return;
    if (tick->IsPlaying()) tick->SetPitch(engine::Time::Scale());
    const bool hasClip = static_cast<bool>(tick->Clip());
    // Relies on OnUpdate having found a run manager first; the pointer is not tested here.
    if (flow::RunManager::Instance()->RoundInProgress()) {
        const float left = std::max(remainingTime, 0.f);
        // An endless timer never starts the tick, and a time below zero counts as 0. The tick is
        // started again if it stops while the warning lasts.
        if (std::isfinite(left) && left <= EffectiveTimeToPlayWarningSound() && !tick->IsPlaying() && hasClip)
            tick->Play();
        return;
    }
    // A tick still playing marks a run that ended during the warning. Stopping it makes this test
    // fail on the next frame, so the ring is started once.
    if (tick->IsPlaying() && hasClip) {
        tick->Stop();
        if (engine::AudioSource* ring = _ringAudio.TryGet()) ring->Play();
    }
}

} // namespace game::ui
