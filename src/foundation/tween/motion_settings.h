// MotionSettings<T>: an authored motion, a start value and an end value with
// the TweenSettings that say how to go from one to the other. Components that
// play the same kind of motion on different targets author one of these per
// motion and bind it wherever it is needed:
//
//   _pop: { startValue: [0.6, 0.6], endValue: [1, 1], settings: { duration: 0.25, ease: OutBack } }
//
//   TweenExtensions::BindToLocalScale(_pop.ToTween(), target);   // a float motion
//   _pop.ToTween().Time(engine::TweenTime::Real).Bind(target, &SetScale);
//
// A motion without a positive duration does not move: its target shows the
// end value at once (FirstValue).
#pragma once

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/tween/tween_builder.h>
#include <engine/tween/tween_settings.h>

namespace engine {
class ContentRegistry;
}

namespace foundation {

template <class T>
struct MotionSettings {
    T startValue{};
    T endValue{};
    /// Everything but the values; `settings.duration` is the motion's length in seconds.
    engine::TweenSettings settings;

    float Duration() const noexcept { return settings.duration; }
    /// A positive duration (not-a-number is none): the motion runs rather than jumping to its end.
    bool Moves() const noexcept { return settings.duration > 0.f; }
    /// What the target shows before the motion starts: the start value when it moves, else the end.
    T FirstValue() const noexcept { return Moves() ? startValue : endValue; }

    /// A tween from the start to the end value with every setting, ready to bind.
    engine::TweenBuilder<T> ToTween() const {
        auto tween = engine::Tween(startValue, endValue, settings.duration);
        tween.Settings(settings);
        return tween;
    }

    static void Describe(engine::Schema<MotionSettings>& schema) {
        schema.Field("startValue", &MotionSettings::startValue);
        schema.Field("endValue", &MotionSettings::endValue);
        schema.Field("settings", &MotionSettings::settings);
    }

    friend bool operator==(const MotionSettings&, const MotionSettings&) = default;
};

using FloatMotionSettings = MotionSettings<float>;
using Vector2MotionSettings = MotionSettings<engine::Vector2>;

/// Registers FloatMotionSettings and Vector2MotionSettings as the records "FloatMotionSettings" and
/// "Vector2MotionSettings", unless they are registered already. The tween types must be registered.
void RegisterMotionSettingsTypes(engine::ContentRegistry& registry);

} // namespace foundation
