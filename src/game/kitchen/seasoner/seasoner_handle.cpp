/*
 * Turns an angle, counted in turns, through two phases that share one set of members: a timed spin
 * whose angle follows straight from the elapsed time, and a wind-down that coasts at a kept rate
 * and then eases to its target. Starting a spin or scheduling a stop only sets up state; the angle
 * moves in the per-frame step, which also wraps it. Each start or stop clears the timers of the
 * other phase, so the two never run together.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include <foundation/math/angles.h>
#include <foundation/math/clamps.h>
#include <game/kitchen/seasoner/seasoner_handle.h>

namespace game::kitchen {

namespace {

constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

float EaseOutCubic(float p) {
    const float inverse = 1.f - std::clamp(p, 0.f, 1.f);
    return 1.f - inverse * inverse * inverse;
}

} // namespace

void SeasonerHandle::BeginRotation(float seasoningTime, const SeasonerHandleSettings& settings) {
    _isHandleStopping = false;
    _handleStopGraceRemaining = 0.f;
    _handleStopElapsedTime = 0.f;
    _isSeasoningActive = true;
    _seasoningElapsedTime = 0.f;
    _seasoningStartRotation = _currentRotation;
    _activeSeasoningDuration = std::max(seasoningTime, EPSILON);
    // The timed spin does not read this rate; it is kept for the coasting after the finish. With 3
    // turns per dish and a minimum of 0.5, a 2 s dish gives 1.5 turns per second, while a 10 s
    // dish gives 0.3 and is raised to 0.5.
    _handleSpinRate =
        std::max(settings.minimumSpinRate, settings.rotationsPerDish / _activeSeasoningDuration);
}

void SeasonerHandle::ScheduleStop(const SeasonerHandleSettings& settings) {
    _isSeasoningActive = false;
    _isHandleStopping = true;
    _activeSeasoningDuration = 0.f;
    _seasoningElapsedTime = 0.f;
    _handleStopElapsedTime = 0.f;
    _handleStopStartRotation = _currentRotation;
    _handleStopTargetRotation = _currentRotation;
    // After a full stop the rate is 0, so the minimum keeps the handle turning through the grace
    // time.
    _handleSpinRate = std::max(_handleSpinRate, settings.minimumSpinRate);
    _handleStopGraceRemaining = settings.stopGraceDuration;
}

void SeasonerHandle::StopRotation() {
    _isSeasoningActive = false;
    EndStop();
}

void SeasonerHandle::EndStop() {
    _isHandleStopping = false;
    _handleSpinRate = 0.f;
    _handleStopGraceRemaining = 0.f;
    _activeSeasoningDuration = 0.f;
    _seasoningElapsedTime = 0.f;
    _handleStopElapsedTime = 0.f;
}

void SeasonerHandle::Advance(float deltaTime, const SeasonerHandleSettings& settings) {
    if (_isSeasoningActive) {
        _seasoningElapsedTime = std::min(_seasoningElapsedTime + deltaTime, _activeSeasoningDuration);
        const float progress =
            _activeSeasoningDuration > EPSILON ? _seasoningElapsedTime / _activeSeasoningDuration : 1.f;
        // Measured from the fixed start angle, not added up frame by frame, so the wrap below and
        // uneven frames leave no error. From 0.25 with 3 turns, half the time gives 1.75, which
        // wraps to 0.75.
        _currentRotation = _seasoningStartRotation + progress * settings.rotationsPerDish;
    } else if (_isHandleStopping) {
        UpdateHandleStop(deltaTime, settings);
    }
    _currentRotation = std::clamp(foundation::Math::Repeat01(_currentRotation), 0.f, 1.f);
}

void SeasonerHandle::UpdateHandleStop(float deltaTime, const SeasonerHandleSettings& settings) {
    if (_handleStopGraceRemaining > 0.f) {
        _handleStopGraceRemaining = std::max(_handleStopGraceRemaining - deltaTime, 0.f);
        _currentRotation += deltaTime * _handleSpinRate;
        if (_handleStopGraceRemaining <= 0.f) BeginHandleSmoothStop(settings);
        return;
    }
    // Written as a negated test so that a NaN duration also ends the stop here instead of reaching
    // the division below.
    if (!(settings.stopSmoothDuration > EPSILON)) {
        _currentRotation = _handleStopTargetRotation;
        EndStop();
        return;
    }
    _handleStopElapsedTime = std::min(_handleStopElapsedTime + deltaTime, settings.stopSmoothDuration);
    const float p = _handleStopElapsedTime / settings.stopSmoothDuration;
    _currentRotation =
        _handleStopStartRotation + (_handleStopTargetRotation - _handleStopStartRotation) * EaseOutCubic(p);
    if (p >= 1.f) EndStop();
}

void SeasonerHandle::BeginHandleSmoothStop(const SeasonerHandleSettings& settings) {
    _handleStopElapsedTime = 0.f;
    // Start and target both come from the angle before `Advance` wraps it, so their difference
    // stays right when the target lies past 1.
    _handleStopStartRotation = _currentRotation;
    // A cubic ease-out that starts at the spin rate covers a third of rate x duration.
    const float projected = _currentRotation + _handleSpinRate * settings.stopSmoothDuration / 3.f;
    float target = std::nearbyint(2.f * projected) / 2.f; // halves to even, the default rounding mode
    // The nearest half turn can lie behind or almost under the handle. From 0.1 with a projection
    // of 0.2 it is 0, so the target becomes 0.5 and the handle never turns back.
    if (target <= _currentRotation + 0.01f) target += 0.5f;
    _handleStopTargetRotation = target;
}

float SeasonerHandle::ScaleX() const {
    return std::cos(foundation::Math::Radians::CIRCLE * _currentRotation);
}

} // namespace game::kitchen
