/*
 * Multiplies a base scale by a one-time eased bump and an endless sine pulse.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include <game/dungeon/room/bump_pulse.h>

namespace game::dungeon {

engine::Vector3 BumpPulse::Scale(engine::Vector3 baseScale, float bumpStartTime, float time) const {
    engine::Vector3 bump{1.f};
    if (bumpDuration > 0.f) {
        // The test above keeps a zero duration out of this division; the clamp holds the bump at
        // its multiplier before the start and at 1 after the end.
        const float u = std::clamp((time - bumpStartTime) / bumpDuration, 0.f, 1.f);
        // Halfway through a 1.25 bump, u is 0.5 and m is 1.125.
        const float m = bumpScaleMultiplier + (1.f - bumpScaleMultiplier) * u;
        bump = {m, m, 1.f};
    }
    const float phase =
        (std::sin(2.f * std::numbers::pi_v<float> * pulseCyclesPerSecond * time) + 1.f) * 0.5f;
    const engine::Vector3 pulse =
        engine::Vector3(1.f) + (pulseMaxScaleMultiplier - engine::Vector3(1.f)) * phase;
    return pulse * bump * baseScale;
}

engine::Vector3 BumpPulse::StartScale(engine::Vector3 baseScale) const {
    if (!(bumpDuration > 0.f)) return baseScale;
    return engine::Vector3(bumpScaleMultiplier, bumpScaleMultiplier, 1.f) * baseScale;
}

} // namespace game::dungeon
