// DamageTakenFeedback: makes a hit felt on anything that can be damaged. Each
// hit restarts a squash of the scale target (its x and y scale run through
// _scale along their two progress curves, which end at 0 so the body returns
// to its minimum), a flash of its sprites from white to the tint and back, one
// random hit sound at a random pitch, and its particles. Reset puts the neutral
// look back. Both run on scaled game time; an empty clip list plays no sound.
//
//   components:
//     DamageTakenFeedback:
//       _scaleTarget: Body
//       _animationX: [{ time: 0, value: 0 }, { time: 0.3, value: 1 }, { time: 1, value: 0 }]
//       _animationY: [{ time: 0, value: 0 }, { time: 0.5, value: 0.6 }, { time: 1, value: 0 }]
//       _renderers: [Body]
//       _tintCurve: [{ time: 0, value: 0 }, { time: 1, value: 1 }]
//       _tintColor: "#ff4040"
//       _audio: [sounds/hit_1, sounds/hit_2]
//       _audioGroup: audio/effects
#pragma once

#include <vector>

#include <engine/audio/audio_clip.h>
#include <engine/core/math_types.h>
#include <engine/core/ref.h>
#include <engine/scene/component.h>
#include <engine/tween/curve.h>
#include <engine/tween/tween_handle.h>
#include <foundation/math/closed_range.h>

namespace engine {
class MixerGroup;
class ParticleSystem;
class SceneObject;
class SpriteRenderer;
template <class T>
class Schema;
} // namespace engine

namespace game::effects {

class DamageTakenFeedback final : public engine::Component {
public:
    static void Describe(engine::Schema<DamageTakenFeedback>& schema);

    /// Restarts the hit's squash, flash, sound and particles; nothing unless the component is
    /// active and enabled and has its scale target.
    void PlayFeedbacks();
    /// Stops the hit and restores scale 1, white sprites and no particles.
    void ResetFeedbackState();
    /// One axis of the scale target's local scale; nothing without a target.
    void SetScaleX(float x);
    void SetScaleY(float y);
    /// Every existing sprite of the list takes the colour.
    void SetTint(engine::Color color);

    bool IsPlaying() const noexcept { return _motion.IsActive(); }

protected:
    void OnDisable() override { _motion.Cancel(); }
    void OnDestroy() override { _motion.Cancel(); }

private:
    void PlaySound() const;

    engine::Ref<engine::SceneObject> _scaleTarget;
    foundation::MinMax _scale{1.f, 1.3f};
    float _scaleDuration = 0.25f; ///< Seconds.
    engine::Curve _animationX;
    engine::Curve _animationY;
    std::vector<engine::Ref<engine::SpriteRenderer>> _renderers;
    engine::Curve _tintCurve;
    engine::Color _tintColor = engine::Color::White();
    float _tintHalfDuration = 0.125f; ///< Seconds from white to the tint, and as long back.
    engine::Ref<engine::ParticleSystem> _vfx;
    std::vector<engine::AudioClip> _audio;
    engine::Ref<engine::MixerGroup> _audioGroup;
    foundation::MinMax _pitch{0.9f, 1.1f};
    engine::TweenHandle _motion;
};

} // namespace game::effects
