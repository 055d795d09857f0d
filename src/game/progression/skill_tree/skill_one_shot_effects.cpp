/*
 * Restarts and polls three optional particle systems. Both play methods go through one helper that
 * clears a system before it starts, and the playing query stops at the first system still alive.
 * Nothing but the references is kept here, so the answer comes from the systems themselves at the
 * time of the call.
 */
#include <engine/content/schema.h>
#include <engine/render/particles/particle_system.h>
#include <game/progression/skill_tree/skill_one_shot_effects.h>

namespace game::progression {

namespace {

// A missing system counts as finished, so it cannot keep the whole effect reported as playing.
bool IsAlive(const engine::Ref<engine::ParticleSystem>& particles) {
    const engine::ParticleSystem* system = particles.TryGet();
    return system && system->IsAlive(true);
}

/// From the start again: whatever the last play left is cleared first.
void PlayOnce(const engine::Ref<engine::ParticleSystem>& particles) {
    engine::ParticleSystem* system = particles.TryGet();
    if (!system) return;
    system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
    system->Play(true);
}

} // namespace

void SkillOneShotEffects::Describe(engine::Schema<SkillOneShotEffects>& schema) {
    schema.Field("_skillRevealParticles", &SkillOneShotEffects::_skillRevealParticles);
    schema.Field("_skillPurchaseParticles", &SkillOneShotEffects::_skillPurchaseParticles);
    schema.Field("_bigOrRareSkillPurchaseParticles", &SkillOneShotEffects::_bigOrRareSkillPurchaseParticles);
}

bool SkillOneShotEffects::IsPlaying() const {
    return IsAlive(_skillRevealParticles) || IsAlive(_skillPurchaseParticles) ||
           IsAlive(_bigOrRareSkillPurchaseParticles);
}

void SkillOneShotEffects::PlayReveal() {
    PlayOnce(_skillRevealParticles);
}

void SkillOneShotEffects::PlayPurchase(bool bigOrRare) {
    PlayOnce(_skillPurchaseParticles);
    // Runs on top of the ordinary burst started just above.
    if (bigOrRare) PlayOnce(_bigOrRareSkillPurchaseParticles);
}

} // namespace game::progression
