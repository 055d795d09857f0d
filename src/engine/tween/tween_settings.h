// TweenSettings: how a tween plays, as a plain record that content can author
// and read back field by field. Everything but the values and the target.
#pragma once

#include <cstdint>

#include <engine/tween/curve.h>
#include <engine/tween/ease.h>

namespace engine {

enum class LoopType : std::uint8_t {
    Restart,  ///< Every loop runs from the start value to the end value.
    PingPong, ///< Every second loop runs back from the end value to the start value.
};

/// The clock that a tween runs on, and where in the frame it writes.
enum class TweenTime : std::uint8_t {
    Scaled,           ///< Game time, before the update callbacks.
    Real,             ///< Real time, before the update callbacks; runs at time scale 0.
    PhysicsStep,      ///< Each 0.02 s physics step, after its step callbacks; none at time scale 0.
    BeforeLateUpdate, ///< Game time, after the update callbacks and before the late-update ones.
};

/// A tween's tie to the life of a scene object or component, looked at each time the tween runs.
enum class TweenLink : std::uint8_t {
    None,
    CancelOnDisable,   ///< Cancels once the linked thing is inactive, disabled or destroyed.
    CompleteOnDestroy, ///< Completes (end value, completion callback) once it is destroyed.
};

inline constexpr int INFINITE_LOOPS = -1;

template <class T>
class Schema;

struct TweenSettings {
    float duration = 0.f; ///< Seconds of one loop; 0 or less (or not a number) jumps to the end.
    float delay = 0.f;    ///< Seconds before the first loop; 0 or less (or not a number) is none.
    Ease ease = Ease::Linear;
    Curve curve;   ///< Eases instead of `ease` when it has keys; read at progress 0 to 1.
    int loops = 1; ///< How many times it plays; any negative count plays forever, 0 plays once.
    LoopType loopType = LoopType::Restart;
    TweenTime time = TweenTime::Scaled;
    bool writeStartAtOnce = true; ///< Writes the start value inside the call that starts it.

    /// Authored under the members' names, enums by their value names (see tween_content.h).
    static void Describe(Schema<TweenSettings>& schema);

    friend bool operator==(const TweenSettings&, const TweenSettings&) = default;
};

namespace detail {

/// The settings with durations and loops made sound: no negative or not-a-number seconds, loops >= 1 or -1.
TweenSettings Sanitized(TweenSettings settings) noexcept;
/// Delay plus every loop, in seconds; infinite when it loops forever. Expects sanitized settings.
double TotalDuration(const TweenSettings& settings) noexcept;
/// Eased progress for linear progress 0 to 1, by the curve when it has keys, else by the ease.
float EasedProgress(const TweenSettings& settings, float progress) noexcept;

} // namespace detail
} // namespace engine
