/*
 * Makes authored tween settings sound, then derives a tween's total length and eased progress from
 * them; TotalDuration multiplies by the loop count as it stands, so Sanitized has to run first.
 */
#include <limits>

#include <engine/tween/tween_settings.h>

namespace engine::detail {
namespace {

float NonNegative(float seconds) noexcept {
    return seconds > 0.f ? seconds : 0.f; // not-a-number fails the test too
}

} // namespace

TweenSettings Sanitized(TweenSettings settings) noexcept {
    settings.duration = NonNegative(settings.duration);
    settings.delay = NonNegative(settings.delay);
    if (settings.loops < 0) {
        settings.loops = INFINITE_LOOPS;
    } else if (settings.loops == 0) {
        settings.loops = 1;
    }
    return settings;
}

double TotalDuration(const TweenSettings& settings) noexcept {
    const auto delay = static_cast<double>(settings.delay);
    // Tested before the loops, so a zero-length tween set to loop forever totals its delay, not
    // infinity.
    if (settings.duration <= 0.f) return delay;
    if (settings.loops < 0) return std::numeric_limits<double>::infinity();
    // A 0.5 s delay and 3 loops of 2 s give 6.5.
    return delay + static_cast<double>(settings.duration) * settings.loops;
}

float EasedProgress(const TweenSettings& settings, float progress) noexcept {
    if (!settings.curve.IsEmpty()) return settings.curve.Evaluate(progress);
    return ApplyEase(settings.ease, progress);
}

} // namespace engine::detail
