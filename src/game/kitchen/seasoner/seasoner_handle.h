// SeasonerHandle: the grinder's crank, as turns in 0 to 1. While a dish is
// seasoned it turns exactly `rotationsPerDish` times over the seasoning time;
// after a finish it spins on at its rate for a grace time, then eases out
// (cubic) to rest on a half turn ahead of it, where the flat sprite shows at
// full width. Advanced only by the visuals' frame step, in scaled seconds.
#pragma once

namespace game::kitchen {

struct SeasonerHandleSettings {
    float rotationsPerDish = 3.f;
    float stopGraceDuration = 0.15f; ///< Seconds of spinning on after a finish.
    float stopSmoothDuration = 0.2f; ///< Seconds of the eased stop.
    float minimumSpinRate = 0.5f;    ///< Turns per second, the slowest wind-down.
};

class SeasonerHandle {
public:
    /// Starts seasoning anew from the current angle, whatever the state.
    void BeginRotation(float seasoningTime, const SeasonerHandleSettings& settings);
    /// The dish is done: spin on for the grace time, then stop smoothly.
    void ScheduleStop(const SeasonerHandleSettings& settings);
    /// Stops where it stands.
    void StopRotation();
    /// One frame of `deltaTime` scaled seconds; the angle ends in 0 to 1.
    void Advance(float deltaTime, const SeasonerHandleSettings& settings);

    bool IsSeasoningActive() const noexcept { return _isSeasoningActive; }
    bool IsStopping() const noexcept { return _isHandleStopping; }
    float CurrentRotation() const noexcept { return _currentRotation; }
    float SpinRate() const noexcept { return _handleSpinRate; }
    /// The x scale that shows the angle: full width at 0, mirrored at half a turn.
    float ScaleX() const;

private:
    void UpdateHandleStop(float deltaTime, const SeasonerHandleSettings& settings);
    void BeginHandleSmoothStop(const SeasonerHandleSettings& settings);
    void EndStop();

    float _currentRotation = 0.f;
    bool _isSeasoningActive = false;
    bool _isHandleStopping = false;
    float _seasoningStartRotation = 0.f;
    float _activeSeasoningDuration = 0.f;
    float _seasoningElapsedTime = 0.f;
    float _handleSpinRate = 0.f;
    float _handleStopGraceRemaining = 0.f;
    float _handleStopElapsedTime = 0.f;
    float _handleStopStartRotation = 0.f;
    float _handleStopTargetRotation = 0.f;
};

} // namespace game::kitchen
