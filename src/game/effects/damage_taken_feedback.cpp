/*
 * Plays and resets the reaction to a hit. PlayFeedbacks builds one sequence of three tweens that
 * start together and write through SetScaleX, SetScaleY and SetTint, and _motion holds it so that
 * a new hit, a reset, a disable or a destroy can cancel it. Sound and particles are started beside
 * the sequence, so cancelling _motion does not reach them.
 */
#include <engine/audio/mixer_group.h>
#include <engine/content/schema.h>
#include <engine/core/random.h>
#include <engine/feedback/sound_manager.h>
#include <engine/render/particles/particle_system.h>
#include <engine/render/sprite_renderer.h>
#include <engine/scene/scene_object.h>
#include <engine/tween/sequence_builder.h>
#include <game/effects/damage_taken_feedback.h>

namespace game::effects {

void DamageTakenFeedback::Describe(engine::Schema<DamageTakenFeedback>& schema) {
    schema.Field("_scaleTarget", &DamageTakenFeedback::_scaleTarget);
    schema.Field("_scale", &DamageTakenFeedback::_scale);
    schema.Field("_scaleDuration", &DamageTakenFeedback::_scaleDuration).AtLeast(0.f);
    schema.Field("_animationX", &DamageTakenFeedback::_animationX);
    // The former name is the key "_animtionY", kept so that content using that spelling still
    // finds this field.
    schema.Field("_animationY", &DamageTakenFeedback::_animationY).FormerName("_animtionY");
    schema.Field("_renderers", &DamageTakenFeedback::_renderers);
    schema.Field("_tintCurve", &DamageTakenFeedback::_tintCurve);
    schema.Field("_tintColor", &DamageTakenFeedback::_tintColor);
    schema.Field("_tintHalfDuration", &DamageTakenFeedback::_tintHalfDuration).AtLeast(0.f);
    schema.Field("_vfx", &DamageTakenFeedback::_vfx);
    schema.Field("_audio", &DamageTakenFeedback::_audio);
    schema.Field("_audioGroup", &DamageTakenFeedback::_audioGroup);
    schema.Field("_pitch", &DamageTakenFeedback::_pitch);
    schema.Operation("PlayFeedbacks", &DamageTakenFeedback::PlayFeedbacks);
    schema.Operation("ResetFeedbackState", &DamageTakenFeedback::ResetFeedbackState);
}

// Reads the scale back and replaces one axis. The x and y tweens run at the same time on different
// curves, so writing a whole vector from either would overwrite the other's axis.
void DamageTakenFeedback::SetScaleX(float x) {
    if (engine::SceneObject* target = _scaleTarget.TryGet()) {
        engine::Vector3 scale = target->Transform().LocalScale();
        scale.x = x;
        target->Transform().SetLocalScale(scale);
    }
}

void DamageTakenFeedback::SetScaleY(float y) {
    if (engine::SceneObject* target = _scaleTarget.TryGet()) {
        engine::Vector3 scale = target->Transform().LocalScale();
        scale.y = y;
        target->Transform().SetLocalScale(scale);
    }
}

void DamageTakenFeedback::SetTint(engine::Color color) {
    for (const engine::Ref<engine::SpriteRenderer>& renderer : _renderers) {
        // Entries whose sprite no longer exists are passed over, so the list need not be tidied
        // when a part of the body goes.
        if (engine::SpriteRenderer* sprite = renderer.TryGet()) sprite->SetColor(color);
    }
}

void DamageTakenFeedback::PlayFeedbacks() {
    // The scale target is a condition for the whole reaction: without it there is no flash, sound
    // or particles either.
    if (!IsActiveAndEnabled() || !_scaleTarget) return;
    _motion.Cancel(); // a new hit starts over
    const engine::Ref<DamageTakenFeedback> self(this);
    // By default the squash takes 0.25 s and the flash 2 * 0.125 = 0.25 s, so they end together;
    // changing one duration alone separates them. With a scale range of 1 to 1.3, a curve value of
    // 0.6 gives 1 + 0.3 * 0.6 = 1.18.
    _motion = engine::Sequence()
                  .Insert(0.f, engine::Tween(_scale.min, _scale.max, _scaleDuration).Curve(_animationX), self,
                          &DamageTakenFeedback::SetScaleX)
                  .Insert(0.f, engine::Tween(_scale.min, _scale.max, _scaleDuration).Curve(_animationY), self,
                          &DamageTakenFeedback::SetScaleY)
                  .Insert(0.f,
                          engine::Tween(engine::Color::White(), _tintColor, _tintHalfDuration)
                              .Curve(_tintCurve)
                              .Loops(2, engine::LoopType::PingPong),
                          self, &DamageTakenFeedback::SetTint)
                  .Start();
    PlaySound();
    if (engine::ParticleSystem* particles = _vfx.TryGet()) particles->Play(true);
}

void DamageTakenFeedback::PlaySound() const {
    // An empty list has no index to draw.
    if (_audio.empty()) return;
    const auto index =
        static_cast<std::size_t>(engine::Random::Range(0, static_cast<std::int32_t>(_audio.size())));
    engine::OneShot options;
    options.group = _audioGroup;
    options.volume = 1.f;
    // Drawn anew for each hit, between 0.9 and 1.1 by default, so that a repeated clip varies.
    options.pitch = engine::Random::Range(_pitch.min, _pitch.max);
    // A hit is heard over the crowd: the highest priority, where the engine's default is 128.
    options.priority = 0;
    engine::SoundManager::PlayEffect(_audio[index], options);
}

void DamageTakenFeedback::ResetFeedbackState() {
    // Cancelled first: a sequence still running would write its own scale and tint over the
    // neutral values set below.
    _motion.Cancel();
    if (engine::SceneObject* target = _scaleTarget.TryGet())
        target->Transform().SetLocalScale(engine::Vector3(1.f));
    SetTint(engine::Color::White());
    // Clearing also removes particles already in flight, where merely ending the emission would
    // let them live out their time.
    if (engine::ParticleSystem* particles = _vfx.TryGet())
        particles->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
}

} // namespace game::effects
