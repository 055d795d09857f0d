// ScalePulse: makes an object breathe. Each frame its local scale swings, on a
// sine of game time, between its resting scale and the resting scale times
// `_maxScaleMultiplier`, `_cyclesPerSecond` times a second. The resting scale
// is read again on every enable (a pooled object comes back at its authored
// scale) and written back on disable.
//
//   components:
//     ScalePulse: { _maxScaleMultiplier: [1.1, 1.1, 1], _cyclesPerSecond: 0.5 }
//
// With `_randomizePhaseOnEnable` each enable starts at a random point of the
// swing, so that hazards placed together do not beat in step.
#pragma once

#include <engine/content/schema.h>
#include <engine/core/math_types.h>
#include <engine/scene/component.h>

namespace game::dungeon {

class ScalePulse final : public engine::Component {
public:
    static void Describe(engine::Schema<ScalePulse>& schema);

    /// The scale the pulse swings from, as read on the last enable.
    engine::Vector3 BaseScale() const noexcept { return _baseScale; }
    /// Radians added to the swing's angle.
    float PhaseOffset() const noexcept { return _phaseOffset; }
    /// The local scale at `time` seconds of game time.
    engine::Vector3 ScaleAt(float time) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    engine::Vector3 _maxScaleMultiplier{1.08f, 1.08f, 1.f};
    float _cyclesPerSecond = 0.9f;
    bool _randomizePhaseOnEnable = true;

    engine::Vector3 _baseScale{1.f};
    float _phaseOffset = 0.f;
};

} // namespace game::dungeon
