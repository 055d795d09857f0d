/*
 * Computes the scale from absolute game time on each update instead of accumulating it, so a
 * skipped frame causes no drift and the result depends on the time, the phase and the scale
 * captured on enable.
 */
#include <cmath>
#include <numbers>

#include <engine/core/random.h>
#include <engine/core/time.h>
#include <game/dungeon/hazards/scale_pulse.h>

namespace game::dungeon {

namespace {
constexpr float TWO_PI = 2.f * std::numbers::pi_v<float>;
}

void ScalePulse::Describe(engine::Schema<ScalePulse>& schema) {
    schema.Field("_maxScaleMultiplier", &ScalePulse::_maxScaleMultiplier);
    schema.Field("_cyclesPerSecond", &ScalePulse::_cyclesPerSecond);
    schema.Field("_randomizePhaseOnEnable", &ScalePulse::_randomizePhaseOnEnable);
}

void ScalePulse::OnCreate() {
    _baseScale = Transform().LocalScale();
}

void ScalePulse::OnEnable() {
    _baseScale = Transform().LocalScale();
    if (_randomizePhaseOnEnable) _phaseOffset = engine::Random::Range(0.f, TWO_PI);
}

void ScalePulse::OnUpdate() {
    Transform().SetLocalScale(ScaleAt(engine::Time::GameTime()));
}

void ScalePulse::OnDisable() {
    Transform().SetLocalScale(_baseScale);
}

engine::Vector3 ScalePulse::ScaleAt(float time) const {
    // Remaps the sine from -1..1 to 0..1: a sine of 0 gives swing 0.5, so a multiplier of 1.08
    // yields 1.04 times the base.
    const float swing = (std::sin(_phaseOffset + time * _cyclesPerSecond * TWO_PI) + 1.f) * 0.5f;
    return _baseScale * (engine::Vector3(1.f) + swing * (_maxScaleMultiplier - engine::Vector3(1.f)));
}

} // namespace game::dungeon
