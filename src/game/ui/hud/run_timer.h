// RunTimer: the hunger timer as a draining bar. The bar's full value is the
// run's full hunger time (at least 1) and rises when the timer is topped up
// above it; an endless timer (the first run before its first kill score) shows
// a full bar. In the last
// EffectiveTimeToPlayWarningSound units of a run a tick plays (its pitch
// follows the game's time scale, so it falls silent while paused); when a run
// ends while it ticks, the tick stops and the ring sounds once.
//
//   components:
//     RunTimer: { _slider: Bar, _tickingAudio: Tick, _ringAudio: Ring }
#pragma once

#include <cstdint>

#include <engine/core/ref.h>
#include <engine/scene/component.h>

namespace engine {
class AudioSource;
class Slider;
template <class T>
class Schema;
} // namespace engine

namespace game::ui {

class RunTimer final : public engine::Component {
public:
    static void Describe(engine::Schema<RunTimer>& schema);

    /// The run's hungerDrainMultiplier times timeToPlayWarningSound, in hunger-timer units.
    float EffectiveTimeToPlayWarningSound() const;
    /// The bar's range from the run's full hunger time, and the time left shown.
    void SetStartingValues();
    void UpdateTimerDisplay(float remainingTime);

    float DisplayMaxTime() const noexcept { return _displayMaxTime; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;

private:
    void UpdateSounds(float remainingTime);

    engine::Ref<engine::Slider> _slider;
    engine::Ref<engine::AudioSource> _tickingAudio;
    engine::Ref<engine::AudioSource> _ringAudio;
    /// Seconds of play before the end at which the tick starts.
    std::int32_t timeToPlayWarningSound = 3;
    float _displayMaxTime = 1.f;
};

} // namespace game::ui
